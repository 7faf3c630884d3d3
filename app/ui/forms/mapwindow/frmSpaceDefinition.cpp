/*
 * Shows the dialog for stored space definitions and leaves every decision to a model. A pick in
 * the list or a button press goes to the model, which reaches the rest of the program through a
 * windows object, by default ManagerWindowsOfMain; the dialog then copies the model's view back
 * into its controls. A static pointer holds the latest instance for Loaded(). Once m_unloaded is
 * set, the model's Form_Unload is not run again from here and button presses no longer refresh the
 * view.
 */
#include "app/ui/forms/mapwindow/frmSpaceDefinition.h"

#include "app/ui/forms/mainwindow/MainWindowCalls.h"
#include "app/ui/forms/dialogs/frmNewDefinitionName.h"
#include "app/ui/forms/mapwindow/frmPolygons.h"
#include "app/ui/forms/mainwindow/frmTheMainForm.h"
#include "app/ui/forms/mainwindow/modMiscellaneousCode.h"
#include "app/ui/logic/mapwindow/modPolygonalCode.h"
#include "app/workspace/ProgramState.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<frmSpaceDefinition>& TheManager()
{
    // A QPointer turns null by itself when the dialog is destroyed, so Loaded() cannot return a
    // dangling pointer.
    static QPointer<frmSpaceDefinition> manager;
    return manager;
}

// Design sizes in pixels (15 twips each).
constexpr int kButtonLeft = 2685 / 15;
// 1170 / 15 is 78, so the buttons span x 179 to 257 in a form 258 pixels wide.
constexpr int kButtonWidth = 1170 / 15;
constexpr int kRowHeight = 315 / 15;

} // namespace

// The main window and the map window as the manager reaches them.
class frmSpaceDefinition::ManagerWindowsOfMain : public uilogic::SpaceDefinitionManagerWindows {
public:
    explicit ManagerWindowsOfMain(frmSpaceDefinition& dialog) : m_dialog(dialog) {}

    void AskForNewDefinitionName() override { frmNewDefinitionName::AskForName(&m_dialog); }
    void HideManager() override { m_dialog.hide(); }
    void UnloadManager() override
    {
        // The flag goes up before done(), so a close event that follows does not run Form_Unload,
        // and a click handler still running leaves the view alone.
        m_dialog.m_unloaded = true;
        m_dialog.done(QDialog::Rejected);
    }
    void RaiseSpaceDefinitionKey() override
    {
        if (frmTheMainForm* main = frmTheMainForm::Instance())
            if (QAction* key = main->ToolbarKey(QStringLiteral("SpaceDefinitionManagerTool")))
                key->setChecked(false);
    }
    // The collection is handed the main window as its parent, not this dialog, which may be hidden
    // or unloaded while the collection is in use.
    void ShowPolygonCollection() override { frmPolygons::ShowTheCollection(frmTheMainForm::Instance()); }
    void Redraw() override { MainWindowCalls(frmTheMainForm::Instance()).Redraw(false); }
    void CrossHairPointer() override
    {
        if (frmTheMainForm* main = frmTheMainForm::Instance())
            main->MapWindow()->GraphicsPictureBox()->setCursor(Qt::CrossCursor);
    }
    void LoadPolygonLineControls() override
    {
        if (frmTheMainForm* main = frmTheMainForm::Instance())
            main->MapWindow()->Host().PositionPolygonLineControls();
    }

private:
    frmSpaceDefinition& m_dialog;
};

frmSpaceDefinition::frmSpaceDefinition(QWidget* parent, uilogic::SpaceDefinitionManagerWindows* windows)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName("frmSpaceDefinition");
    setWindowTitle("Space Definition Manager");
    setFixedSize(3870 / 15, 1560 / 15);
    if (!windows) {
        // m_ownWindows is declared before m_model and so destroyed after it: the model's windows
        // outlive the model.
        m_ownWindows = std::make_unique<ManagerWindowsOfMain>(*this);
        windows = m_ownWindows.get();
    }
    m_model = std::make_unique<uilogic::SpaceDefinitionManagerModel>(*windows, State());

    m_combo = new QComboBox(this);
    m_combo->setObjectName("Combo1");
    m_combo->setGeometry(45 / 15, 300 / 15, 1860 / 15, kRowHeight);
    // activated comes only from the user's picks, so refilling the list in ShowTheView does not
    // call the model back.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        m_model->Combo1_Click(index);
        ShowTheView();
    });
    // index is the number the model knows a button by, row its place on the form: Delete has index
    // 4 but sits in row 1, at y = 21.
    const struct {
        int index;
        const char* caption;
        int row;
    } buttons[] = {{uilogic::ApplyButton, "Apply", 0},
                   {uilogic::DeleteButton, "Delete", 1},
                   {uilogic::CopyButton, "Copy", 2},
                   {uilogic::NewButton, "New", 3},
                   {uilogic::CloseButton, "Close", 4}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(b.caption), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(b.index));
        // Push buttons in a QDialog are auto-default, so Enter would otherwise press one of them.
        button->setAutoDefault(false);
        button->setGeometry(kButtonLeft, b.row * kRowHeight, kButtonWidth, kRowHeight);
        m_buttons[std::size_t(b.index)] = button;
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] {
            m_model->Command1_Click(index);
            if (!m_unloaded)
                ShowTheView();
        });
    }
    // Registered before Form_Load, when all controls exist, so code that runs during the load
    // already finds this dialog through Loaded().
    TheManager() = this;
    m_model->Form_Load();
    ShowTheView();
    modMiscellaneousCode::CenterTheForm(this);
}

frmSpaceDefinition::~frmSpaceDefinition()
{
    // A later dialog may have taken the pointer over; only the one still registered clears it.
    if (TheManager() == this)
        TheManager() = nullptr;
}

frmSpaceDefinition* frmSpaceDefinition::Loaded() { return TheManager().data(); }

QPushButton* frmSpaceDefinition::Command1(int index) const
{
    // Indices 2 and 5 are in range but have no button; their slots keep the null they started
    // with.
    return index >= 0 && index < int(m_buttons.size()) ? m_buttons[std::size_t(index)] : nullptr;
}

void frmSpaceDefinition::UpdateSpaceDefinitionForm()
{
    m_model->UpdateSpaceDefinitionForm();
    ShowTheView();
}

void frmSpaceDefinition::EnabledCopyAndNew()
{
    m_model->EnabledCopyAndNew();
    ShowTheView();
}

void frmSpaceDefinition::ShowTheView()
{
    const uilogic::SpaceDefinitionManagerView& view = m_model->View();
    // Refilling moves the current index; blocked signals keep a listener from taking that for a
    // change by the user.
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    // Adding to an empty combo selects its first entry, so the view's own index is set after the
    // items; -1 leaves nothing selected.
    m_combo->addItems(view.Items);
    m_combo->setCurrentIndex(view.ListIndex);
    m_combo->setEnabled(view.ListEnabled);
    m_buttons[uilogic::ApplyButton]->setEnabled(view.ApplyEnabled);
    m_buttons[uilogic::DeleteButton]->setEnabled(view.DeleteEnabled);
    m_buttons[uilogic::CopyButton]->setEnabled(view.CopyEnabled);
    m_buttons[uilogic::NewButton]->setEnabled(view.NewEnabled);
}

void frmSpaceDefinition::reject()
{
    // Escape unloads the manager as the frame does.
    if (!m_unloaded) {
        m_unloaded = true;
        m_model->Form_Unload();
    }
    QDialog::reject();
}

void frmSpaceDefinition::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent calls reject() on a visible dialog. With the flag already set, that
    // second way in does not run Form_Unload again.
    if (!m_unloaded) {
        m_unloaded = true;
        m_model->Form_Unload();
    }
    QDialog::closeEvent(event);
}
