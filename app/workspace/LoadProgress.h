#pragma once

#include <QString>

// Where the table procedures report how far creating or loading a workspace has come:
// a caption text and a percentage. The control panel's progress bar and the creation
// window implement it; a procedure that is handed no LoadProgress (nullptr) reports nothing.
class LoadProgress {
public:
    virtual ~LoadProgress() = default;

    // The caption shown beside the bar, replacing the previous one.
    virtual void SetLabel(const QString& text) = 0;

    // The bar's position, 0 to 100.
    virtual void SetPercentage(int percent) = 0;
};
