/*
 * Keeps a list of pathway identifiers whose length follows the stored count; both accessors test
 * the index with InList first.
 */
#include "app/modelling/parameters/clsRiskParameters.h"

qint32 clsRiskParameters::ComponentPathways(qint32 index) const
{
    return InList(index) ? componentPathways_[std::size_t(index)] : 0;
}

void clsRiskParameters::setComponentPathways(qint32 index, qint32 pathway)
{
    if (InList(index))
        componentPathways_[std::size_t(index)] = pathway;
}

void clsRiskParameters::setNumberOfComponentPathways(qint32 count)
{
    numberOfComponentPathways_ = count;
    // One extra entry lets indexes run from 1: a count of 3 makes four entries, 0 to 3.
    componentPathways_.assign(count >= 0 ? std::size_t(count) + 1 : 0, 0);
}
