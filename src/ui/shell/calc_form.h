// SPDX-License-Identifier: MIT
#pragma once
// The calculator window: the view of a Calculator. It holds the controls, one
// handler per control event forwarding to the calculator, and the glue that
// shows what the calculator writes in the rich panes.

#include "core/calculator/calculator.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QTimer;
class QTextEdit;

namespace zc {

class Announcer;
class BackgroundPanel;
class FormPanes;
class ImageKey;
class LinkLabel;
class ListBox;
class RadioGroup;
class RichPane;
class SkinLabel;
class SubPanel;
enum class KeyGlyph;
struct KeypadKey;

/// Where the window opens on a screen's available area: centred, but never with
/// its top edge (the title line and the close key) above the area.
QPoint initialWindowPosition(const QRect& available, const QSize& size);

class TCalcForm : public QWidget {
    Q_OBJECT

public:
    explicit TCalcForm(QWidget* parent = nullptr);
    ~TCalcForm() override;

    /// What the calculator knows; the window shows it.
    const CalcState& state() const { return m_calc->state(); }

    // --- window state the driver and the tests read or set -------------------
    bool closeHot = false;
    // The last address the program asked to open (empty until one was opened).
    QString lastOpenedUrl;
    // Folders searched for the help pages; empty: the working directory, the
    // executable's folder, then the installed data folder.
    QStringList helpSearchDirs;

    // --- controls ---------------------------------------------------------
    BackgroundPanel* Layer1Panel = nullptr;
    RichPane* LHistoryREdit = nullptr;
    RichPane* LOutputREdit = nullptr;
    RichPane* LResultREdit = nullptr;
    RichPane* LHelpREdit = nullptr;
    RadioGroup* L1AnglesGroup = nullptr;
    RadioGroup* L2NumberSysGroup = nullptr;
    ImageKey* LBtnClose = nullptr;
    ImageKey* LBtnHelp = nullptr;
    ImageKey* L3BtnHelp = nullptr;
    ImageKey* L4BtnHelp = nullptr;
    ImageKey* LBtnNextLayer = nullptr;
    LinkLabel* WebSiteAccess = nullptr;
    SubPanel* L1SubPanel = nullptr;
    SubPanel* L2SubPanel = nullptr;
    SubPanel* L3SubPanel = nullptr;
    SubPanel* L4SubPanel = nullptr;
    SubPanel* L5SubPanel = nullptr;
    ListBox* LListFrom = nullptr;
    ListBox* LListTo = nullptr;
    ListBox* L4List = nullptr;
    QTimer* Timer1 = nullptr;
    std::vector<SkinLabel*> categoryLabels; // by unit category id
    std::vector<SkinLabel*> groupLabels;    // by constants group

    /// The named control, or nullptr.
    QWidget* control(const QString& name) const;
    /// Names of all named controls.
    QStringList controlNames() const;

    /// Selected items of the two radio groups.
    int angleMode() const { return static_cast<int>(state().angleMode); }
    int numberSystem() const { return static_cast<int>(state().numberSystem); }

    /// The code text in use (the first exprLen characters of expr).
    std::string codeText() const { return state().codeText(); }

    /// Item number of the bitmap list that the close key and the help keys show.
    int closeGlyphIndex() const;
    int helpGlyphIndex() const;

    // --- shell ------------------------------------------------------------
    void FormActivate();
    void Layer1PanelMouseDown(QMouseEvent* event);
    void Layer1PanelMouseMove();
    void LBtnCloseMouseMove();
    void LHelpREditMouseMove();
    void LHistoryREditMouseMove();
    void Timer1Timer();
    void WebSiteAccessClick();
    /// What entering the conversion and the constants layer shows: the category or group
    /// the calculator selected.
    void enterConversionLayer();
    void enterConstantsLayer();
    void loadLayerHelp();
    /// Shows the band, the group and the next-layer key of the layer on show, and hides the
    /// other layers' ones; with `focusNextKey` the focus moves to its next-layer key.
    void showLayerControls(bool focusNextKey = false);
    /// The window's key handler: a Windows virtual-key code with Shift and Ctrl.
    void FormKeyDown(int key, bool shift, bool ctrl);

public:
    // --- the window's own keys ----------------------------------------------
    void LBtnCloseClick();
    void LBtnNextLayerClick();
    void L4BtnHelpClick();

    // --- conversion and constants layers -------------------------------------
    /// Selects the category: its label lit, its units in both lists.
    void selectCategory(int category);
    void L4ListClick();
    /// Selects the group: its label lit, its constants in the list.
    void selectConstGroup(int group);

public:
    // --- selections -----------------------------------------------------------
    void L1AnglesGroupChange();
    void L2NumberSysGroupChange(int index);
    void LHistoryREditMouseDown(Qt::MouseButton button, bool doubleClick);

signals:
    /// The program should end with this exit code (close key, Esc on an empty problem).
    void quitRequested(int code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    SkinLabel* activeLabel = nullptr;
    signed char linkColourStep = 0;
    bool linkShowsCurrency = false;

    /// A click on a key: the calculator key its row names, or the window's own step.
    void keyClicked(const KeypadKey& row);
    /// Cuts the window to its rounded outline.
    void applyOutline();
    void scrollHelpToTop();
    // --- clipboard ----------------------------------------------------------
    /// Ctrl+C without a selection in the focused pane: the number the solution shows, in the
    /// calculator's own form ("." as the point, no grouping, no suffix), to the clipboard; or
    /// nothing when it shows none.
    void copySolution();
    /// Ctrl+V and Shift+Insert: the calculator types one problem from the text, reading numbers
    /// in its own form or in the user's locale.
    void pasteText(const QString& text);

    // Layout (shell/form_layout.cpp).
    void buildControls();
    // Puts the keyboard-reachable controls into the Tab order.
    void setupTabOrder();
    void registerControl(const QString& name, QWidget* widget);

    void setActiveLabel(SkinLabel* label);
    void fillUnitList(ListBox* list, int category);
    /// The radio groups show the calculator's angle mode and number system.
    void showSelections();

    void setHelpGlyphs(bool open);
    /// The panes under the help pane leave the Tab order while it covers them.
    void setWorkingPanesCovered(bool covered);
    /// Tells assistive technology what the solution pane now shows, once per change and only
    /// when it shows a result (not its placeholder).
    void announceSolution();
    /// Tells assistive technology about a changed hyp state.
    void refreshKeyStates();
    void applyLinkColour();
    // The calculator, writing into the three panes through m_panes.
    std::unique_ptr<FormPanes> m_panes;
    std::unique_ptr<Calculator> m_calc;
    bool m_previewInstalled = false;
    // Speaks results and layer names to assistive technology.
    Announcer* m_announcer = nullptr;
    // A change of the solution pane is announced once the handler that wrote it is done.
    bool m_solutionAnnouncePending = false;
    // The hyp key, whose latched state follows hypMode after every key and click.
    ImageKey* m_hypKey = nullptr;
    QPoint m_dragOffset;
    bool m_manualDrag = false;
    QHash<QString, QWidget*> m_controls;
    QStringList m_controlOrder;
};

} // namespace zc
