#pragma once

// The Format dialog without its widgets: the six picture objects it edits over the fields of
// the format round trip, what each object's boxes show and allow, the read-in with its one
// check (positions must be numbers), the font choice and the title-keyword helpers.

#include "app/graphics/modFormatRoundTrip.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct ProgramState;

namespace uilogic {

// The option indices of the six objects.
enum FormatObject : int {
    kHorizontalAxisObject = 1,
    kVerticalAxisObject = 2,
    kLegendObject = 3,
    kHorizontalTitleObject = 4,
    kVerticalTitleObject = 5,
    kPictureTitleObject = 6,
};

inline const QString kFormatParametersErrorText = QStringLiteral("An error exists in your format parameters.");

// What the dialog's boxes show and whether the user may edit them.
struct FormatControls {
    int checkedOption = kPictureTitleObject;
    QString title;
    bool titleEnabled = true;
    QString numberFormat = QStringLiteral("General Number");
    bool numberFormatEnabled = false;
    QString xPosition;
    bool xPositionEnabled = true;
    QString yPosition;
    bool yPositionEnabled = true;
    QString fontName;
};

// A font as the font dialog gives it.
struct FormatFont {
    QString name;
    double size = 8;
    bool bold = false;
    bool italic = false;
};

class FormatDialogModel {
public:
    // message shows a message box with an OK button.
    FormatDialogModel(ProgramState& state, std::function<void(const QString&)> message);

    // The public variables the caller fills and reads back.
    graphics::FormatFields fields;

    // The nine entries of the number list, in order.
    static QStringList NumberFormats();
    // The caption of an object's option button.
    static QString ObjectCaption(int index);
    // The option buttons top to bottom.
    static const std::array<int, 6>& ObjectOrder();

    // The dialog about to be shown: it always starts on the picture title.
    void StartShowing();
    // Shows the values of object mlObjectIndex and marks its option.
    void SetupTheForm();
    // Reads the boxes of the current object into its fields; sets LastCheckPassed and tells the
    // message when a position is not a number (the fields read before it keep their values).
    bool ReadInTheFormatItemsFromTheForm();
    // An option button clicked: the current object is read in and, when that succeeds, object k
    // is shown; otherwise the dialog stays on the current one (with option k marked).
    void OptionClicked(int k);
    // "OK": true when the read-in succeeded and the dialog may hide.
    bool OkClicked();

    // The current object's font, where the font dialog starts.
    FormatFont CurrentFont() const;
    // A font confirmed in the font dialog: its size rounded to whole points, halves to even.
    void FontChosen(const FormatFont& font);

    int ObjectIndex() const { return mlObjectIndex; }
    bool SettingUpTheForm() const { return mbSettingUpTheForm; }
    // The boxes: the form writes the user's typing into them before every event.
    FormatControls controls;

    // Whether a caret after `caretPosition` characters of `title` lies inside a "|" keyword.
    static bool WithinAnExpression(const QString& title, int caretPosition);
    // The keyword text ending at 1-based TheEndingPoint, walking back to the "|" before it.
    static void GetTheExpressionString(const QString& TheWholeString, long TheEndingPoint, QString& TheExpressionString,
                                       long& TheExpressionStringLength);

    // The text a position box shows; reads back to the same number.
    static QString PositionText(double value);

private:
    bool ReadPosition(const QString& text, double& target);

    ProgramState& s;
    std::function<void(const QString&)> message;
    int mlObjectIndex = kPictureTitleObject;
    bool mbSettingUpTheForm = false;
};

} // namespace uilogic
