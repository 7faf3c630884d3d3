#pragma once

#include <QtGlobal>

#include <array>

// The correlation models of one contaminant in array form: per cut-off slot 0 to 10 a
// nugget, a structure count and a completeness flag, and per structure 0 to 4 and slot the
// structure's parameters. Structures 1 to 4 start unset (-999), structure 0 at 0. Every
// accessor takes the slot first and the structure second. Reads outside the arrays give 0
// and writes outside them store nothing; only CompleteModeling faults on a bad slot.
// Anisotropy and ZAnisotropy are stored values here, not derived ones.
class clsStructuralCorrelationParameters {
public:
    static constexpr qint32 HighestSlot = 10;
    static constexpr qint32 HighestStructure = 4;

    clsStructuralCorrelationParameters();

    qint32 IndexWhereBayesianUpdateIKCorrelationModelCanBeFound() const { return bayesianIndex_; }
    void setIndexWhereBayesianUpdateIKCorrelationModelCanBeFound(qint32 v) { bayesianIndex_ = v; }

    // A slot outside 0 to 10 raises a subscript fault.
    bool CompleteModeling(qint32 slot) const;
    void setCompleteModeling(qint32 slot, bool value);

    // Sets CompleteModeling of the slot: true when its nugget is set, structure 1 or 2 is
    // used and each used one of the two passes CorrelationParametersForSpecificSubModelAreValid.
    // Only whether values are set counts, not their ranges. A slot outside 0 to 10 faults.
    void DetermineCompleteModelingValue(qint32 slot, bool threeDimensional);
    // One structure of a slot has its ranges, contribution and horizontal angle set and, for
    // a 3-D model, its vertical angle, z anisotropy and rotation too.
    bool CorrelationParametersForSpecificSubModelAreValid(qint32 slot, qint32 structure, bool threeDimensional) const;

    qint32 StructureId(qint32 slot, qint32 structure) const { return Get(structureId_, slot, structure); }
    void setStructureId(qint32 slot, qint32 structure, qint32 v) { Set(structureId_, slot, structure, v); }
    double MajorRange(qint32 slot, qint32 structure) const { return Get(majorRange_, slot, structure); }
    void setMajorRange(qint32 slot, qint32 structure, double v) { Set(majorRange_, slot, structure, v); }
    double MinorRange(qint32 slot, qint32 structure) const { return Get(minorRange_, slot, structure); }
    void setMinorRange(qint32 slot, qint32 structure, double v) { Set(minorRange_, slot, structure, v); }
    double HorizontalAngle(qint32 slot, qint32 structure) const { return Get(horizontalAngle_, slot, structure); }
    void setHorizontalAngle(qint32 slot, qint32 structure, double v) { Set(horizontalAngle_, slot, structure, v); }
    double VerticalAngle(qint32 slot, qint32 structure) const { return Get(verticalAngle_, slot, structure); }
    void setVerticalAngle(qint32 slot, qint32 structure, double v) { Set(verticalAngle_, slot, structure, v); }
    double RotationAboutMajorAxis(qint32 slot, qint32 structure) const { return Get(rotation_, slot, structure); }
    void setRotationAboutMajorAxis(qint32 slot, qint32 structure, double v) { Set(rotation_, slot, structure, v); }
    double Anisotropy(qint32 slot, qint32 structure) const { return Get(anisotropy_, slot, structure); }
    void setAnisotropy(qint32 slot, qint32 structure, double v) { Set(anisotropy_, slot, structure, v); }
    double ZAnisotropy(qint32 slot, qint32 structure) const { return Get(zAnisotropy_, slot, structure); }
    void setZAnisotropy(qint32 slot, qint32 structure, double v) { Set(zAnisotropy_, slot, structure, v); }
    double Contribution(qint32 slot, qint32 structure) const { return Get(contribution_, slot, structure); }
    void setContribution(qint32 slot, qint32 structure, double v) { Set(contribution_, slot, structure, v); }

    double Nugget(qint32 slot) const { return Get(nugget_, slot); }
    void setNugget(qint32 slot, double v) { Set(nugget_, slot, v); }
    qint32 NumberOfStructures(qint32 slot) const { return Get(numberOfStructures_, slot); }
    void setNumberOfStructures(qint32 slot, qint32 v) { Set(numberOfStructures_, slot, v); }

private:
    template <class T>
    using PerSlot = std::array<T, HighestSlot + 1>;
    template <class T>
    using PerStructure = std::array<PerSlot<T>, HighestStructure + 1>;

    static bool SlotInRange(qint32 slot) { return slot >= 0 && slot <= HighestSlot; }
    static bool InRange(qint32 slot, qint32 structure)
    {
        return SlotInRange(slot) && structure >= 0 && structure <= HighestStructure;
    }

    template <class T>
    static T Get(const PerStructure<T>& a, qint32 slot, qint32 structure)
    {
        return InRange(slot, structure) ? a[std::size_t(structure)][std::size_t(slot)] : T{};
    }
    template <class T>
    static void Set(PerStructure<T>& a, qint32 slot, qint32 structure, T v)
    {
        if (InRange(slot, structure))
            a[std::size_t(structure)][std::size_t(slot)] = v;
    }
    template <class T>
    static T Get(const PerSlot<T>& a, qint32 slot)
    {
        return SlotInRange(slot) ? a[std::size_t(slot)] : T{};
    }
    template <class T>
    static void Set(PerSlot<T>& a, qint32 slot, T v)
    {
        if (SlotInRange(slot))
            a[std::size_t(slot)] = v;
    }

    qint32 bayesianIndex_ = 0;
    PerSlot<bool> complete_{};
    PerStructure<qint32> structureId_{};
    PerStructure<double> majorRange_{};
    PerStructure<double> minorRange_{};
    PerStructure<double> horizontalAngle_{};
    PerStructure<double> verticalAngle_{};
    PerStructure<double> rotation_{};
    PerStructure<double> anisotropy_{};
    PerStructure<double> zAnisotropy_{};
    PerStructure<double> contribution_{};
    PerSlot<double> nugget_{};
    PerSlot<qint32> numberOfStructures_{};
};
