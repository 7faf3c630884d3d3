/*
 * Drives the model behind the format dialog without a window: a fixture fills the stored format
 * fields, and the cases type into the model's plain controls, switch the edited object or press
 * OK, then compare controls, fields and messages. Switching and OK both start by reading the
 * controls back into the current object's fields, and a failed read stops them. Boxes that an
 * object does not use keep the text left by an earlier one, so expected texts depend on the order
 * of the clicks. The last case calls static text helpers and needs no fixture.
 */
#include "app/ui/logic/mapwindow/FormatDialogModel.h"
#include "app/workspace/ProgramState.h"

#include <gtest/gtest.h>

using namespace uilogic;

namespace {

class FormatDialog : public ::testing::Test {
protected:
    // The fonts of the vertical axis and of the horizontal title are left unset, which is why
    // their rows below expect an empty font name.
    FormatDialog()
    {
        graphics::FormatFields& f = model.fields;
        f.msMainTitle = "Lead |Medium|";
        f.msMainTitleFontName = "Arial";
        f.mlMainTitleFontSize = 14;
        f.mdMainTitleXPosition = 0.5;
        f.mdMainTitleYPosition = 0.1;
        f.msXAxisTitle = "Easting";
        f.mdXTitleXPosition = 0.45;
        f.mdXTitleYPosition = 0.95;
        f.msXAxisNumberFormat = "Fixed";
        f.msXAxisFontName = "Courier";
        f.mdXAxisYPosition = 0.9;
        f.msYAxisNumberFormat = "Standard";
        f.mdYAxisXPosition = 0.05;
        f.msLegendNumberFormat = "#.##E+##";
        f.mdLegendXPosition = 0.875;
        f.msLegendFontName = "Times";
        // Must follow the assignments: it loads the controls from the fields and selects the
        // picture title.
        model.StartShowing();
    }

    ProgramStateScope scope;
    QStringList messages;
    // Declared last because members are built in order: the model takes State(), and its lambda
    // writes to messages.
    FormatDialogModel model{State(), [this](const QString& text) { messages << text; }};
};

TEST_F(FormatDialog, EachObjectShowsItsOwnBoxes)
{
    // The rows run in this order on one model. The legend row shows Y "0.9" left by the horizontal
    // axis, and both title rows show "#.##E+##" left by the legend.
    struct Case {
        int object;
        QString title;
        bool titleOn, numberOn, xOn, yOn;
        QString number, x, y, font;
    } cases[] = {
        // The horizontal axis keeps the title's X position, disabled; the legend shows its own.
        {kHorizontalAxisObject, "", false, true, false, true, "Fixed", "0.5", "0.9", "Courier"},
        {kVerticalAxisObject, "", false, true, true, false, "Standard", "0.05", "0.9", ""},
        {kLegendObject, "", false, true, false, false, "#.##E+##", "0.875", "0.9", "Times"},
        {kHorizontalTitleObject, "Easting", true, false, true, true, "#.##E+##", "0.45", "0.95", ""},
        {kPictureTitleObject, "Lead |Medium|", true, false, true, true, "#.##E+##", "0.5", "0.1", "Arial"},
    };
    EXPECT_EQ(model.ObjectIndex(), kPictureTitleObject);
    // Titles have no number format, so this is the box's text before an axis or the legend has
    // filled it.
    EXPECT_EQ(model.controls.numberFormat, "General Number");
    for (const Case& c : cases) {
        // Each click first stores the boxes of the object being left, so the loop also proves that
        // every loaded text reads back without a message.
        model.OptionClicked(c.object);
        const FormatControls& k = model.controls;
        EXPECT_EQ(model.ObjectIndex(), c.object);
        EXPECT_EQ(k.checkedOption, c.object);
        EXPECT_EQ(k.title, c.title) << c.object;
        EXPECT_EQ((std::array{k.titleEnabled, k.numberFormatEnabled, k.xPositionEnabled, k.yPositionEnabled}),
                  (std::array{c.titleOn, c.numberOn, c.xOn, c.yOn}))
            << c.object;
        EXPECT_EQ(k.numberFormat, c.number) << c.object;
        EXPECT_EQ(k.xPosition, c.x) << c.object;
        EXPECT_EQ(k.yPosition, c.y) << c.object;
        EXPECT_EQ(k.fontName, c.font) << c.object;
    }
    EXPECT_TRUE(messages.isEmpty());

    // Shown again, the dialog starts on the picture title whatever was edited last.
    model.OptionClicked(kLegendObject);
    model.StartShowing();
    EXPECT_EQ(model.ObjectIndex(), kPictureTitleObject);
    EXPECT_EQ(model.controls.checkedOption, kPictureTitleObject);
    EXPECT_TRUE(model.controls.titleEnabled);
}

TEST_F(FormatDialog, TheAxisReadsOnlyItsOwnFieldsAndTheLegendKeepsItsPosition)
{
    const graphics::FormatFields before = model.fields;
    model.OptionClicked(kHorizontalAxisObject);
    model.controls.yPosition = "0.875";
    model.controls.numberFormat = "0.00 mg/kg";  // outside the nine: stored as typed
    model.controls.xPosition = "not read";
    ASSERT_TRUE(model.OkClicked());
    // Comparing the whole structure catches a write to any other field. "not read" is no number,
    // so OK would have failed had the disabled X box been parsed.
    graphics::FormatFields expected = before;
    expected.mdXAxisYPosition = 0.875;
    expected.msXAxisNumberFormat = "0.00 mg/kg";
    EXPECT_EQ(model.fields, expected);

    model.OptionClicked(kLegendObject);
    ASSERT_TRUE(model.OkClicked());
    EXPECT_EQ(model.fields.mdLegendXPosition, 0.875);
    EXPECT_TRUE(State().LastCheckPassed);
}

TEST_F(FormatDialog, APositionThatIsNoNumberKeepsTheDialogOnItsObject)
{
    // Neither a comma nor trailing text is accepted: "0.5x" fails as a whole and is not cut to
    // 0.5.
    for (const QString bad : {"", "abc", "1,5", "0.5x"}) {
        messages.clear();
        model.controls.title = "New title";
        model.controls.yPosition = bad;
        model.OptionClicked(kLegendObject);
        EXPECT_EQ(messages, QStringList{kFormatParametersErrorText}) << bad.toStdString();
        EXPECT_FALSE(State().LastCheckPassed);
        EXPECT_EQ(model.ObjectIndex(), kPictureTitleObject);
        // The option button follows the click although the switch was refused, so it differs from
        // ObjectIndex() here.
        EXPECT_EQ(model.controls.checkedOption, kLegendObject);
        // What was read before the failing box keeps its new value.
        EXPECT_EQ(model.fields.msMainTitle, "New title");
        EXPECT_EQ(model.fields.mdMainTitleYPosition, 0.1);
    }
    // The Y box still holds "0.5x", so OK is refused as well.
    EXPECT_FALSE(model.OkClicked());
}

TEST_F(FormatDialog, TitlesAreStoredAsTypedAndPositionsReadBackExactly)
{
    // OK does not check that the bars pair up.
    for (const QString title : {"", "Unclosed |Medium", "a | b | c"}) {
        model.controls.title = title;
        ASSERT_TRUE(model.OkClicked());
        EXPECT_EQ(model.fields.msMainTitle, title);
    }
    // The comparison is exact, so the text must carry enough digits: 1/3 cut to 15 digits would
    // read back as another double.
    for (double v : {0.1, 1.0 / 3, -2.5e-7, 1e20, 123456789.123}) {
        model.fields.mdMainTitleXPosition = v;
        // The field was changed behind the controls; without this reload, OK would overwrite it
        // with the old text.
        model.SetupTheForm();
        ASSERT_TRUE(model.OkClicked());
        EXPECT_EQ(model.fields.mdMainTitleXPosition, v) << model.controls.xPosition.toStdString();
    }
}

TEST_F(FormatDialog, AChosenFontIsStoredWithItsSizeRoundedHalfToEven)
{
    struct Case {
        int object;
        double size;
        // Ties go to the even number: 10.5 gives 10 and 11.5 gives 12, while 9.25 is simply
        // nearest to 9.
        long stored;
    } cases[] = {{kPictureTitleObject, 10.5, 10}, {kPictureTitleObject, 11.5, 12}, {kLegendObject, 9.25, 9}};
    for (const Case& c : cases) {
        model.OptionClicked(c.object);
        model.FontChosen({"Arial", c.size, true, false});
        EXPECT_EQ(model.CurrentFont().size, c.stored) << c.size;
        EXPECT_TRUE(model.CurrentFont().bold);
        EXPECT_EQ(model.controls.fontName, "Arial");
    }
    // FontChosen writes to the current object's fields at once, without OK. The title's 12
    // replaced its earlier 10.
    EXPECT_EQ(model.fields.mlMainTitleFontSize, 12);
    EXPECT_EQ(model.fields.mlLegendFontSize, 9);
    EXPECT_TRUE(model.fields.mbLegendFontbold);
    EXPECT_EQ(model.fields.msLegendFontName, "Arial");
}

TEST(FormatDialogKeywords, TheCaretAndTheExpressionString)
{
    // The answer follows the number of bars before the caret: none at 2, one at 3 and 5, two at 6.
    EXPECT_FALSE(FormatDialogModel::WithinAnExpression("", 0));
    EXPECT_FALSE(FormatDialogModel::WithinAnExpression("ab|cd|", 2));
    EXPECT_TRUE(FormatDialogModel::WithinAnExpression("ab|cd|", 3));
    EXPECT_TRUE(FormatDialogModel::WithinAnExpression("ab|cd|", 5));
    EXPECT_FALSE(FormatDialogModel::WithinAnExpression("ab|cd|", 6));

    struct Case {
        // The expression runs from the nearest bar before the end position up to it. That bar may
        // be a closing one: end 8 gives "ef", although "ef" lies outside the bars.
        QString text;
        long end;
        QString expression;
        long length;
    } cases[] = {{"ab|cd|ef", 5, "cd", 2}, {"ab|cd|ef", 6, "", 0}, {"ab|cd|ef", 8, "ef", 2}, {"|x", 2, "x", 1}};
    for (const Case& c : cases) {
        // Stale values prove that both outputs are written even when nothing is found.
        QString expression = "stale";
        long length = -1;
        FormatDialogModel::GetTheExpressionString(c.text, c.end, expression, length);
        EXPECT_EQ(expression, c.expression) << c.text.toStdString() << c.end;
        EXPECT_EQ(length, c.length) << c.text.toStdString() << c.end;
    }
}

} // namespace
