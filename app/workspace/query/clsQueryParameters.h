#pragma once

#include <QString>

// The current data query: the optional date interval and the box in easting, northing and
// depth that a data retrieval turns into the restriction of its query, plus the outer data
// levels in force when the workspace was opened (the Old members), which the control panel
// compares with edited levels to decide whether the data must be queried again.
// A plain value holder: every member stores and returns its value unchanged. The box
// bounds are inclusive at both ends; the dates are texts in the short date form
// (month/day/year). A new instance holds false, empty dates and 0 everywhere else.
class clsQueryParameters {
public:
    bool QueryByDate() const { return queryByDate_; }
    void setQueryByDate(bool v) { queryByDate_ = v; }
    const QString& StartingDate() const { return startingDate_; }
    void setStartingDate(const QString& v) { startingDate_ = v; }
    const QString& EndingDate() const { return endingDate_; }
    void setEndingDate(const QString& v) { endingDate_ = v; }
    double BeginningX() const { return beginningX_; }
    void setBeginningX(double v) { beginningX_ = v; }
    double BeginningY() const { return beginningY_; }
    void setBeginningY(double v) { beginningY_ = v; }
    double BeginningZ() const { return beginningZ_; }
    void setBeginningZ(double v) { beginningZ_ = v; }
    double EndingX() const { return endingX_; }
    void setEndingX(double v) { endingX_ = v; }
    double EndingY() const { return endingY_; }
    void setEndingY(double v) { endingY_ = v; }
    double EndingZ() const { return endingZ_; }
    void setEndingZ(double v) { endingZ_ = v; }
    double OldMaximumEndingZ() const { return oldMaximumEndingZ_; }
    void setOldMaximumEndingZ(double v) { oldMaximumEndingZ_ = v; }
    double OldMaximumEndingY() const { return oldMaximumEndingY_; }
    void setOldMaximumEndingY(double v) { oldMaximumEndingY_ = v; }
    double OldMaximumEndingX() const { return oldMaximumEndingX_; }
    void setOldMaximumEndingX(double v) { oldMaximumEndingX_ = v; }
    double OldMinimumStartingZ() const { return oldMinimumStartingZ_; }
    void setOldMinimumStartingZ(double v) { oldMinimumStartingZ_ = v; }
    double OldMinimumStartingY() const { return oldMinimumStartingY_; }
    void setOldMinimumStartingY(double v) { oldMinimumStartingY_ = v; }
    double OldMinimumStartingX() const { return oldMinimumStartingX_; }
    void setOldMinimumStartingX(double v) { oldMinimumStartingX_ = v; }

private:
    bool queryByDate_ = false;
    QString startingDate_;
    QString endingDate_;
    double beginningX_ = 0;
    double beginningY_ = 0;
    double beginningZ_ = 0;
    double endingX_ = 0;
    double endingY_ = 0;
    double endingZ_ = 0;
    double oldMaximumEndingZ_ = 0;
    double oldMaximumEndingY_ = 0;
    double oldMaximumEndingX_ = 0;
    double oldMinimumStartingZ_ = 0;
    double oldMinimumStartingY_ = 0;
    double oldMinimumStartingX_ = 0;
};
