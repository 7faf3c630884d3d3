#pragma once

#include "app/modelling/parameters/colVariographyParameters.h"

#include <memory>

// The variography of one contaminant: its eleven slots and whether the variogram uses only
// the currently selected data.
class clsSetOfVariographyParameters {
public:
    clsSetOfVariographyParameters() : collection_(std::make_shared<colVariographyParameters>()) {}

    // The held collection itself, not a copy.
    const std::shared_ptr<colVariographyParameters>& VariographyParameterCollection() const { return collection_; }
    // Replaces the held collection by the one given.
    void setVariographyParameterCollection(std::shared_ptr<colVariographyParameters> collection)
    {
        collection_ = std::move(collection);
    }

    bool UseOnlySelectedDataForVariogram() const { return useOnlySelected_; }
    void setUseOnlySelectedDataForVariogram(bool v) { useOnlySelected_ = v; }

private:
    std::shared_ptr<colVariographyParameters> collection_;
    bool useOnlySelected_ = false;
};
