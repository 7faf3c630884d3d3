#pragma once

// The keys of the main toolbar as data: each key's tool tip, the picture-content code its
// command stores when it succeeds, the routine it runs and how its road departs from the
// common one. Menu items that press a key are listed here too. Keys compare exactly and
// case-sensitively everywhere: "datatool" is no key.

#include <QString>
#include <QStringList>

#include <vector>

class ProgramState;

namespace uilogic {

// How a key's command travels.
enum class KeyRoad {
    Tool,        // a tool command (open, save, print, levels, ...): no map road
    Map,         // the full map road: check, load, routine, picture
    Table,       // a risk or screening table of a component: no picture
    ShortPlot,   // "EmptyFilePlot": drawing only, no check, load or routine
};

// The argument list a Bayesian or prior routine is called with.
enum class BayesianArgumentList { None, Prior, BasicUpdate, ExtendedUpdate, BayesianProbability };

struct ToolbarKey {
    QString Key;
    QString ToolTip;        // empty for the one button without a tool tip
    long PictureContent;    // -1: the key does not change it
    QString Routine;        // the routine it runs; empty for tools and tables
    KeyRoad Road;
    // The seven update keys ask for the hard-data contaminant when none is linked (and
    // "Variography" does for medium 8).
    bool AsksForHardData = false;
    BayesianArgumentList Arguments = BayesianArgumentList::None;
};

// The 38 keys in toolbar order.
const std::vector<ToolbarKey>& ToolbarKeyTable();

// The icon-theme names (freedesktop and the KDE oxygen set) whose pictures say what the key
// does, the best first. A key whose names the icon theme lacks shows its initials instead.
QStringList ThemeIconNamesFor(const QString& key);

// The key of that exact text; null when none is.
const ToolbarKey* FindToolbarKey(const QString& key);

// The picture-content code the key's step is checked, loaded and stored under: "ScreenTool"
// is 20 under the General analysis (1), else 19. -1 for keys that store none.
long stepCodeFor(const QString& key, const ProgramState& s);

// The routine the key runs: "Variography" runs the Bayesian correlation plot for medium 8.
QString routineFor(const QString& key, const ProgramState& s);

// Whether the key asks for the hard-data contaminant of a professional-judgement item when
// none is linked: the seven update keys always, "Variography" for medium 8.
bool asksForHardData(const QString& key, const ProgramState& s);

// Every cost curve has this many cleanup levels.
inline constexpr long NumberOfCostCurvePointsForCostTool = 21;

// "Variography" moves the Maps check mark only after its parameter test, not right after
// the load.
bool MovesCheckMarkAfterParameterTest(const QString& key);

// A menu item of the Maps, Human Health or Tools menu and the key it presses.
struct MenuKeyPress {
    QString Menu;
    QString MenuItem;
    QString Caption;
    QString Key;
};
const std::vector<MenuKeyPress>& MenuItemsThatPressKeys();
// The key the menu item (by its object name) presses; empty for any other item.
QString KeyPressedBy(const QString& menuItem);

// The twelve Maps items that take part in the check mark, in the order they are unchecked.
const std::vector<QString>& MapsItemsInUncheckOrder();
// The Maps item a key checks (the first exact match); empty when the key checks none.
QString MapsItemCheckedBy(const QString& key);

// Whether a key's name is the given one.
inline bool KeyIs(const QString& key, const char* name) { return key == QLatin1String(name); }

} // namespace uilogic
