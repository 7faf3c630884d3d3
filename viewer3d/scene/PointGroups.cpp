#include "viewer3d/scene/PointGroups.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace viewer3d {

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The arrays' bounds, each as (lower, upper), must all agree.
std::optional<ControlError> CheckSameBounds(std::initializer_list<std::pair<long, long>> bounds)
{
    const auto error = [](const char* which) {
        return OrvexErrors::MakeControlError(
            ERR_INCONSISTENT_ARRAY_DIMENSIONS, QStringLiteral("PointGroup"),
            QStringLiteral("x,y,z,value and bInclude arrays do not all have the same %1 bound").arg(QLatin1String(which)));
    };
    const std::pair<long, long> first = *bounds.begin();
    for (const auto& b : bounds)
        if (b.first != first.first)
            return error("lower");
    for (const auto& b : bounds)
        if (b.second != first.second)
            return error("upper");
    return std::nullopt;
}

template <class T>
std::pair<long, long> Bounds(const runtime::Array1<T>& a)
{
    return {a.LBound(), a.UBound()};
}

} // namespace

std::shared_ptr<PointGroup> PointGroups::FindOrCreate(const QString& name)
{
    if (auto group = getGroup(name))
        return group;
    return createGroup(name);
}

std::shared_ptr<CDataPoint> PointGroups::addPoint(double X, double y, double Z, double Value, const QString& groupName,
                                                  const QString& pointName)
{
    auto point = std::make_shared<CDataPoint>();
    point->X = X;
    point->y = y;
    point->Z = Z;
    point->Value = Value;
    point->PointName = pointName;
    point->SelectionName = m_names->NextPointName();
    FindOrCreate(groupName)->Append(point);
    return point;
}

std::optional<ControlError> PointGroups::addPoints(const runtime::Array1<double>& X, const runtime::Array1<double>& y,
                                                   const runtime::Array1<double>& Z,
                                                   const runtime::Array1<double>& Value, bool bTreatZAsDepth,
                                                   const QString& groupName)
{
    runtime::Array1<bool> all(X.LBound(), X.UBound());
    std::fill(all.begin(), all.end(), true);
    return addPointsSpecifyInclude(X, y, Z, Value, all, bTreatZAsDepth, groupName);
}

std::optional<ControlError> PointGroups::addPointsSpecifyInclude(const runtime::Array1<double>& X,
                                                                 const runtime::Array1<double>& y,
                                                                 const runtime::Array1<double>& Z,
                                                                 const runtime::Array1<double>& Value,
                                                                 const runtime::Array1<bool>& bInclude,
                                                                 bool bTreatZAsDepth, const QString& groupName)
{
    if (auto error = CheckSameBounds({Bounds(X), Bounds(y), Bounds(Z), Bounds(Value), Bounds(bInclude)}))
        return error;
    auto group = FindOrCreate(groupName);
    for (long i = X.LBound(); i <= X.UBound(); ++i) {
        auto point = std::make_shared<CDataPoint>();
        point->X = X(i);
        point->y = y(i);
        point->Z = bTreatZAsDepth ? -Z(i) : Z(i);
        point->Value = Value(i);
        point->bInclude = bInclude(i);
        point->SelectionName = m_names->NextPointName();
        group->Append(point);
    }
    return std::nullopt;
}

void PointGroups::deleteGroup(const QString& name)
{
    std::erase_if(m_groups, [&](const auto& g) { return SameName(g->GroupName(), name); });
}

std::shared_ptr<PointGroup> PointGroups::getGroup(const QString& name) const
{
    for (const auto& g : m_groups)
        if (SameName(g->GroupName(), name))
            return g;
    return nullptr;
}

std::shared_ptr<PointGroup> PointGroups::createGroup(const QString& name)
{
    auto group = std::make_shared<PointGroup>(name);
    for (auto& g : m_groups)
        if (SameName(g->GroupName(), name)) {
            g = group;
            return group;
        }
    m_groups.push_back(group);
    return group;
}

void PointGroups::getGroupNames(runtime::Array1<QString>& names) const
{
    names.ReDim(0, Count());
    for (long i = 1; i <= Count(); ++i)
        names(i) = m_groups[std::size_t(i - 1)]->GroupName();
}

void PointGroups::forceUpdateOfDisplayListNextPaint()
{
    for (auto& g : m_groups)
        g->forceUpdateOfDisplayListNextPaint();
}

std::vector<DrawnPoint> PointGroups::SpitOutOpenGLCodeForAllGroups(const CView3D& view, graphics::ColorLegend& legend,
                                                                  double minimumValueToView,
                                                                  double maximumValueToView, double)
{
    std::vector<DrawnPoint> drawn;
    for (auto& g : m_groups) {
        const auto& points = g->PointsToDraw(view, legend, minimumValueToView, maximumValueToView);
        drawn.insert(drawn.end(), points.begin(), points.end());
    }
    return drawn;
}

std::shared_ptr<CDataPoint> PointGroups::GetDataPointByOpenGLName(long name) const
{
    for (const auto& g : m_groups)
        for (const auto& p : g->Points())
            if (p->SelectionName == name)
                return p;
    return nullptr;
}

} // namespace viewer3d
