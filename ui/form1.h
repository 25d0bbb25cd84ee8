#pragma once
// The main window: thin widgets over the headless Form1Model. Every user action calls the
// model's handler for it, then Refresh() shows the model again.

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include <QPointer>

#include "core/window/clipboard_port.h"
#include "core/window/form1_model.h"
#include "i18n/spoken_names.h"
#include "ui/image_list.h"
#include "ui/qt_translations.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;

namespace vendilo::ui {
class Announcer;
class BandBar;
class CaptionFrame;
class CaretBlink;
class MinusBar;
class NumberField;
class StatusBar;
class TapeDialogBoxes;
class TapeWindow;

class Form1 : public QMainWindow,
              public vendilo::UiPort,
              public vendilo::ClipboardPort,
              public vendilo::TapeWriter {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{489, 395};

    // Message boxes and the popup view menu go to the port; without one, the window shows them.
    explicit Form1(vendilo::UiPort* port = nullptr, QWidget* parent = nullptr);
    ~Form1() override;

    // For tests; the window itself changes the model only through its handlers.
    vendilo::Form1Model& model() { return model_; }
    void setPort(vendilo::UiPort* port);
    // The tape's file and print dialogs; without any, the window's own.
    void setTapeDialogs(vendilo::TapeDialogs* dialogs);

    // Puts every member of the model into its widget, touching only what differs.
    void Refresh();

    void ShowMessage(std::string_view text, std::string_view title,
                     vendilo::MessageIcon icon) override;
    void PopupViewMenu(int xTwips, int yTwips) override;
    std::string ReadText() override;
    void WriteText(std::string_view text) override;
    // form1_tape_files.cpp
    int WriteTape(const std::string& path, vendilo::TapeFormat format,
                  const vendilo::TapeDocument& doc) override;
    int PrintToFile(const std::string& path, const vendilo::TapeDocument& doc) override;
    bool PrintOnPrinter(const vendilo::TapeDocument& doc) override;

    QWidget* clientArea() const { return client_; }
    QMenu* viewMenu() const { return menu(vendilo::Menu::View); }
    NumberField* field(vendilo::Field f) const { return fields_[static_cast<std::size_t>(f)]; }
    QMenu* contextMenu(vendilo::Menu m) const { return menu(m); }
    TapeWindow* tapeWindow() const { return tape_; }  // none until first shown
    Announcer& announcer() { return *announcer_; }
    CaretBlink* caretBlink() const { return caretBlink_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // form1_controls.cpp
    void createControls();
    void createFields();
    void createResultPanel();
    void createButtons();
    void setFocusOrder();
    void moveDefaultButton(QWidget* focus);
    enum Role { Names, Describes };
    void speak(QWidget* widget, vendilo::Spoken what, Role role = Names);
    // form1_toolbars.cpp
    void createBands();
    void createToolbars();
    BandBar* bandBar(vendilo::ToolbarId t) const;
    void refreshToolbars();
    // form1_menus.cpp
    void createActions();
    void createMenus();
    void refreshMenus();
    QMenu* menu(vendilo::Menu m) const { return menus_[static_cast<std::size_t>(m)]; }
    // form1_context_menus.cpp
    void createContextMenus();
    bool contextEvent(QObject* watched, QEvent* e);
    void openContextMenu(vendilo::Menu m, QPoint globalPos, NumberField* editing);
    void refreshResultWorking();
    void createTape();
    void refreshTape();
    void tapeClosed();
    QWidget* dialogParent();

    QList<QKeySequence> menuKeys() const;
    void fieldEdited(vendilo::Field f);
    void fieldFocused(vendilo::Field f);
    void moveFocus(vendilo::Field f);
    void refreshFields();
    void refreshStatusBar();
    void refreshAnnouncement();
    // What a screen reader hears, in the language in force: set again when it changes.
    void refreshSpokenNames();
    // The language in force as the application's and the window's locale, as a reader sees it.
    void refreshLocale();

    vendilo::Form1Model model_;
    ImageList ilMain_;
    QtTranslations qtTexts_;

    QWidget* client_ = nullptr;
    BandBar* CBar1_ = nullptr;
    BandBar* CBar2_ = nullptr;
    std::array<CaptionFrame*, 3> fraAll_{};
    std::array<NumberField*, vendilo::kFieldCount> fields_{};
    QLabel* lblRU_ = nullptr;
    QLabel* lblRD_ = nullptr;
    QLabel* lblRF_ = nullptr;
    MinusBar* S1_ = nullptr;
    MinusBar* S2_ = nullptr;
    MinusBar* SR_ = nullptr;
    std::array<QPushButton*, 2> Cmd1_{}, Cmd2_{}, cmdR_{};
    QPushButton* CmdCalculate_ = nullptr;
    StatusBar* SBar1_ = nullptr;
    QTimer* Lint_ = nullptr;
    CaretBlink* caretBlink_ = nullptr;
    std::unique_ptr<Announcer> announcer_;  // tells a screen reader what changed
    std::uint64_t announced_ = 0;

    struct ToolBinding {
        QAction* action;
        QWidget* button;
        vendilo::ToolbarId toolbar;
        int position;  // numbered from 1, as the model's toolbar
        std::string tooltip{};
        QString tip{};
    };
    std::vector<ToolBinding> toolButtons_;
    std::array<QToolBar*, 5> toolbars_{};  // by ToolbarId; [0] for None stays empty

    struct ControlName {
        QWidget* widget;
        vendilo::Spoken what;
        bool description;  // heard as what the control is, beside the name it shows
    };
    std::vector<ControlName> controlNames_;
    std::vector<std::pair<QWidget*, vendilo::Command>> commandNames_;  // push buttons
    int spokenLang_ = 0;
    int localeLang_ = 0;
    std::uint64_t workingRevision_ = 0;  // of the result's working as its tooltip shows it
    int workingLang_ = 0;

    // The captions and tooltips keep the model's text they show: a keystroke compares those
    // rather than making every text again to compare it.
    struct MenuBinding {
        QAction* action;
        vendilo::MenuItemRef item;
        std::string shown{};
    };
    std::vector<MenuBinding> menuItems_;
    struct CaptionBinding {
        QAction* action;
        vendilo::Command command;
        std::string shown{};
    };
    std::vector<CaptionBinding> ownItems_;  // captions from the small text table
    // The widgets whose context menu and menu keys open one of the context menus.
    struct ContextBinding {
        QWidget* widget;
        vendilo::Menu menu;
        bool mouse = true;  // a right press opens it too, not only the menu keys
    };
    std::vector<ContextBinding> contextWidgets_;
    TapeWindow* tape_ = nullptr;
    std::unique_ptr<TapeDialogBoxes> dialogBoxes_;
    int tapeRaised_ = 0;
    int focusMoves_ = 0;
    int focusSelections_ = 0;
    QPointer<QWidget> focusBeforeTape_;
    std::array<QAction*, vendilo::kCommandCount> actions_{};
    std::array<QMenu*, vendilo::kMenuCount> menus_{};  // [0] for Menu::None stays empty

    bool shown_ = false;
    QMetaObject::Connection followFocus_;  // the default button follows the focus
};

}  // namespace vendilo::ui
