/*
 * Holds one slot's variogram settings as two parallel sets of fields, one per direction, plus the
 * key that ties the slot to a cut-off. Each setter changes its own field alone, so nothing here
 * keeps the two directions, or a flag and its numbers, in agreement. The member initializers
 * define the empty state, which ClearParameters brings back by assigning a new object while
 * keeping the key.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// The experimental-variogram parameters of one cut-off slot, major and minor direction.
// Plain stored values without checks; ranges are the control panel's concern. A new slot
// holds -999 in every number (both lag numbers included), false in both flags and empty
// captions; colVariographyParameters gives each slot its cut-off key.
class clsVariographyParameters {
public:
    // Returns a reference to the stored text, so a later setCutoffKey on the same object changes
    // what the caller sees; copy it to keep the old key.
    const QString& CutoffKey() const { return cutoffKey_; }
    void setCutoffKey(const QString& v) { cutoffKey_ = v; }

    // Major direction.
    const QString& MajorDirectionCaption() const { return majorDirectionCaption_; }
    void setMajorDirectionCaption(const QString& v) { majorDirectionCaption_ = v; }
    // A stored flag, not one worked out from the numbers: filling in the major direction does not
    // turn it on, and setting a number back to -999 does not turn it off.
    bool MajorDirectionParameterized() const { return majorDirectionParameterized_; }
    void setMajorDirectionParameterized(bool v) { majorDirectionParameterized_ = v; }
    // Unlike the other numbers of this direction this is an integer, and its unset value is the
    // integer -999.
    qint32 MajorDirectionLagNumber() const { return majorDirectionLagNumber_; }
    void setMajorDirectionLagNumber(qint32 v) { majorDirectionLagNumber_ = v; }
    double MajorDirectionZBandwidth() const { return majorDirectionZBandwidth_; }
    void setMajorDirectionZBandwidth(double v) { majorDirectionZBandwidth_ = v; }
    double MajorDirectionZAngleTolerance() const { return majorDirectionZAngleTolerance_; }
    void setMajorDirectionZAngleTolerance(double v) { majorDirectionZAngleTolerance_ = v; }
    // 0 is an ordinary stored angle and differs from unset, so test against -999 rather than
    // against zero.
    double MajorDirectionZAngle() const { return majorDirectionZAngle_; }
    void setMajorDirectionZAngle(double v) { majorDirectionZAngle_ = v; }
    double MajorDirectionHorizontalBandwidth() const { return majorDirectionHorizontalBandwidth_; }
    void setMajorDirectionHorizontalBandwidth(double v) { majorDirectionHorizontalBandwidth_ = v; }
    double MajorDirectionHorizontalAngleTolerance() const { return majorDirectionHorizontalAngleTolerance_; }
    void setMajorDirectionHorizontalAngleTolerance(double v) { majorDirectionHorizontalAngleTolerance_ = v; }
    double MajorDirectionHorizontalAngle() const { return majorDirectionHorizontalAngle_; }
    void setMajorDirectionHorizontalAngle(double v) { majorDirectionHorizontalAngle_ = v; }
    // Tolerance and length are stored independently; changing the lag length leaves the tolerance
    // as it was.
    double MajorDirectionLagTolerance() const { return majorDirectionLagTolerance_; }
    void setMajorDirectionLagTolerance(double v) { majorDirectionLagTolerance_ = v; }
    double MajorDirectionLagLength() const { return majorDirectionLagLength_; }
    void setMajorDirectionLagLength(double v) { majorDirectionLagLength_ = v; }

    // Minor direction.
    const QString& MinorDirectionCaption() const { return minorDirectionCaption_; }
    void setMinorDirectionCaption(const QString& v) { minorDirectionCaption_ = v; }
    // Independent of the major flag, so one direction can be marked as parameterized while the
    // other is not.
    bool MinorDirectionParameterized() const { return minorDirectionParameterized_; }
    void setMinorDirectionParameterized(bool v) { minorDirectionParameterized_ = v; }
    qint32 MinorDirectionLagNumber() const { return minorDirectionLagNumber_; }
    void setMinorDirectionLagNumber(qint32 v) { minorDirectionLagNumber_ = v; }
    double MinorDirectionZBandwidth() const { return minorDirectionZBandwidth_; }
    void setMinorDirectionZBandwidth(double v) { minorDirectionZBandwidth_ = v; }
    double MinorDirectionZAngleTolerance() const { return minorDirectionZAngleTolerance_; }
    void setMinorDirectionZAngleTolerance(double v) { minorDirectionZAngleTolerance_ = v; }
    double MinorDirectionZAngle() const { return minorDirectionZAngle_; }
    void setMinorDirectionZAngle(double v) { minorDirectionZAngle_ = v; }
    double MinorDirectionHorizontalBandwidth() const { return minorDirectionHorizontalBandwidth_; }
    void setMinorDirectionHorizontalBandwidth(double v) { minorDirectionHorizontalBandwidth_ = v; }
    double MinorDirectionHorizontalAngleTolerance() const { return minorDirectionHorizontalAngleTolerance_; }
    void setMinorDirectionHorizontalAngleTolerance(double v) { minorDirectionHorizontalAngleTolerance_ = v; }
    // Not derived from the major angle: setting the major direction leaves this one untouched, and
    // it stays -999 until it is set itself.
    double MinorDirectionHorizontalAngle() const { return minorDirectionHorizontalAngle_; }
    void setMinorDirectionHorizontalAngle(double v) { minorDirectionHorizontalAngle_ = v; }
    double MinorDirectionLagTolerance() const { return minorDirectionLagTolerance_; }
    void setMinorDirectionLagTolerance(double v) { minorDirectionLagTolerance_ = v; }
    double MinorDirectionLagLength() const { return minorDirectionLagLength_; }
    void setMinorDirectionLagLength(double v) { minorDirectionLagLength_ = v; }

    // Clears the slot when its cut-off is removed: every number of both directions back to
    // -999, both flags false and both captions empty. The cut-off key is left to the caller.
    void ClearParameters();

private:
    // The one field that survives ClearParameters; it is empty in a new object until setCutoffKey
    // is called.
    QString cutoffKey_;
    QString majorDirectionCaption_;
    // ClearParameters relies on these initializers, so a field added without one would not be
    // reset to a defined unset value.
    bool majorDirectionParameterized_ = false;
    qint32 majorDirectionLagNumber_ = -999;
    // -999 is a whole number that a double holds exactly, so comparing a stored value with the
    // unset marker by equality is reliable.
    double majorDirectionZBandwidth_ = -999;
    double majorDirectionZAngleTolerance_ = -999;
    double majorDirectionZAngle_ = -999;
    double majorDirectionHorizontalBandwidth_ = -999;
    double majorDirectionHorizontalAngleTolerance_ = -999;
    double majorDirectionHorizontalAngle_ = -999;
    double majorDirectionLagTolerance_ = -999;
    double majorDirectionLagLength_ = -999;
    QString minorDirectionCaption_;
    bool minorDirectionParameterized_ = false;
    // The minor fields repeat the major ones with the same starting values; a setting added to one
    // direction needs its counterpart here to keep the two sets parallel.
    qint32 minorDirectionLagNumber_ = -999;
    double minorDirectionZBandwidth_ = -999;
    double minorDirectionZAngleTolerance_ = -999;
    double minorDirectionZAngle_ = -999;
    double minorDirectionHorizontalBandwidth_ = -999;
    double minorDirectionHorizontalAngleTolerance_ = -999;
    double minorDirectionHorizontalAngle_ = -999;
    double minorDirectionLagTolerance_ = -999;
    double minorDirectionLagLength_ = -999;
};
