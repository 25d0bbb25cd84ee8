// What a screen reader gets from the window: every control found by walking the accessibility
// tree from the window (as a reader does, not through objectName), with a name that says what it
// is, its text or value, and its enabled, checked and pressed state as the window changes.

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>

#include "ui/announcer.h"
#include "ui/form1.h"
#include "ui/number_field.h"
#include "ui/tape_window.h"

using namespace vendilo::ui;

using vendilo::Field;

namespace {

// Decides where identity() looks: the description for ResultLabel and StatusPanel, the name for
// the others. The accessible role is a column of its own in the test table, as Qt's role need not
// match the kind: a ToolButton has the role of a check box.
enum class Kind { Field, ResultLabel, MinusBar, Button, ToolButton, MenuItem, StatusPanel };

// What the reader says a control is: its name, or for a label that speaks its number or text as
// its name, its description.
QString identity(QAccessibleInterface* node, Kind kind) {
    // After 1/2 + 1/3 the name of lblRD is "6", which does not say that it is the denominator.
    // Reading the name here would let a missing description pass.
    const bool namedByContent = kind == Kind::ResultLabel || kind == Kind::StatusPanel;
    return node->text(namedByContent ? QAccessible::Description : QAccessible::Name).trimmed();
}

// Reads from offset 0 up to the character count, the end being exclusive. A control without a text
// interface gives an empty string, the same as an empty field, so a caller that must tell them
// apart has to expect some text. The node must not be null.
QString fullText(QAccessibleInterface* node) {
    QAccessibleTextInterface* text = node->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

}  // namespace

// Lets Kind be the type of a test column. The macro has to stand outside any namespace, hence
// after the closing brace above.
Q_DECLARE_METATYPE(Kind)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Runs after each test function and each data row, so the next one gets a newly built form.
    // Interface pointers taken from this form must not be used past this point.
    void cleanup() { form.reset(); }

    // A slot whose name ends in _data fills the table for the slot without the ending, which then
    // runs once per row, with init() and cleanup() around each row.
    void everyControlIsReachableAndSaysWhatItIs_data();
    void everyControlIsReachableAndSaysWhatItIs();
    void noTwoControlsSoundAlike_data();
    void noTwoControlsSoundAlike();
    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();
    void resultKeepsItsNumberInEveryLanguage();
    void fieldsExposeTheirText();
    void buttonsExposeTheirCaption_data();
    void buttonsExposeTheirCaption();
    void toolbarButtonsExposeTheirTooltip();
    void menuItemsExposeTheirShortcut();
    void enabledStateFollowsTheTests();
    void checkedStateFollowsTheOperation();
    void pressedStateWhileHeldDown();
    void hiddenPartsAreReportedNotShowing();
    void aCalculationCanBeHeard();
    void theTapeIsAWindowOpenedOnItsNewestEntry();
    void theTapesEdgesAreTold();
    void theLanguageReachesTheReader();
    void languageKeysActInTheTape();

private:
    // Every node under the window and under the popup view menu, which is a window of its own.
    QList<QAccessibleInterface*> walk() const;
    // The node of a control, looked up by the object it stands for; null when unreachable.
    QAccessibleInterface* node(QObject* object) const;
    // A name that fits nothing gives a null object, which comes back as a null node; a caller that
    // goes on without a check relies on the control being there.
    QAccessibleInterface* node(const QString& name) const { return node(lookup(name)); }
    // "txt1U", "MOT/tbrMOA" (a toolbar's button by key), "toolbar:MOT" or "menu:mnuMOA" (a menu
    // item).
    QObject* lookup(const QString& name) const;
    // A menu item spoken with the captions of the menus above it, as a reader announces it.
    QString menuPath(QAccessibleInterface* item) const;

    void type(Field field, const QString& keys);
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);
    TapeWindow* openTapeOfTwoEntries();

    std::unique_ptr<Form1> form;
};

void AccessibilityTest::init() {
    form = std::make_unique<Form1>();
    form->show();
    // Keys are sent to the focused widget, and there is one only while a window of the application
    // is active, so no test may type before this.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

// Goes breadth first from the two roots and returns a snapshot, made anew for each lookup. The
// interfaces belong to Qt and are not deleted here.
QList<QAccessibleInterface*> AccessibilityTest::walk() const {
    QList<QAccessibleInterface*> nodes;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(form.get()),
                                         QAccessible::queryAccessibleInterface(form->viewMenu())};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        // A root or child without an interface comes as null; it is dropped here, so users of the
        // list need no check.
        if (!node) continue;
        nodes.append(node);
        // Hidden and disabled children are taken too, since the tests read those states from their
        // nodes.
        for (int i = 0; i < node->childCount(); ++i) pending.append(node->child(i));
    }
    return nodes;
}

// Walks the whole tree instead of asking Qt for the object's interface directly. A control that
// has an interface but is listed by no parent as its child must come back as null, because a
// reader would not find it either.
QAccessibleInterface* AccessibilityTest::node(QObject* object) const {
    if (!object) return nullptr;
    for (QAccessibleInterface* node : walk())
        if (node->object() == object) return node;
    return nullptr;
}

// The prefixed forms are told apart first: "menu:" drops 5 characters and "toolbar:" 8.
// "MOT/tbrMOA" splits at index 3 into "MOT" and "tbrMOA", and a name without a slash is a widget's
// own. In each form a name that fits nothing gives null.
QObject* AccessibilityTest::lookup(const QString& name) const {
    if (name.startsWith(QLatin1String("menu:"))) return form->findChild<QAction*>(name.mid(5));
    if (name.startsWith(QLatin1String("toolbar:"))) return form->findChild<QToolBar*>(name.mid(8));
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash < 0) return form->findChild<QWidget*>(name);
    auto* toolbar = form->findChild<QToolBar*>(name.left(slash));
    // Searched within its own toolbar, because keys repeat: tbrPos is in both NOFT and NOST.
    QAction* action = toolbar ? toolbar->findChild<QAction*>(name.mid(slash + 1)) : nullptr;
    // An action is not a widget; what the reader meets is the button the toolbar made for it.
    return action ? toolbar->widgetForAction(action) : nullptr;
}

// Climbs from the item to the root and puts each caption in front, so the outermost menu comes
// first. A submenu whose parent is a menu item adds nothing, as that item gives the caption. For
// mnuNOSN this yields "Number's options > Second number > Negative".
QString AccessibilityTest::menuPath(QAccessibleInterface* item) const {
    QStringList path;
    for (QAccessibleInterface* at = item; at; at = at->parent()) {
        if (at->role() == QAccessible::MenuItem) path.prepend(at->text(QAccessible::Name));
        // A menu of its own, not opened from an item: the popup view menu.
        const bool popup = at->role() == QAccessible::PopupMenu &&
                           (!at->parent() || at->parent()->role() != QAccessible::MenuItem);
        // Keeps the popup's items apart from those of the menu bar, which may have the same
        // captions.
        if (popup) path.prepend(QStringLiteral("popup"));
    }
    return path.join(QLatin1String(" > "));
}

// The focus is dropped first so that setting it is a real change even when the field already has
// it. Without a new focus event the old text would not be selected, and the keys would be added to
// it instead of replacing it.
void AccessibilityTest::type(Field field, const QString& keys) {
    NumberField* widget = form->field(field);
    widget->clearFocus();
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();  // selects the whole text, so typing replaces it
    QTest::keyClicks(widget, keys);
}

// Ctrl is the default modifier, so press(Qt::Key_S) means Ctrl+S, and Enter needs Qt::NoModifier.
// Some widget must have the focus, or there is nothing to send the key to.
void AccessibilityTest::press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void AccessibilityTest::everyControlIsReachableAndSaysWhatItIs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("role");
    // The control's name is the row's name too, so a failure says which control it was. The role
    // is stored as an int and compared as one.
    const auto add = [](const QString& control, Kind kind, QAccessible::Role role) {
        QTest::newRow(qPrintable(control)) << control << kind << int(role);
    };
    // txt1F, and lblRF below, are hidden at the start and must still be in the tree: being hidden
    // is told by a node's state, not by its absence.
    for (const char* f : {"txt1F", "txt1U", "txt1D", "txt2F", "txt2U", "txt2D"})
        add(QLatin1String(f), Kind::Field, QAccessible::EditableText);
    for (const char* l : {"lblRF", "lblRU", "lblRD"})
        add(QLatin1String(l), Kind::ResultLabel, QAccessible::StaticText);
    for (const char* s : {"S1", "S2", "SR"})
        add(QLatin1String(s), Kind::MinusBar, QAccessible::Client);
    for (const char* b :
         {"Cmd1_0", "Cmd1_1", "Cmd2_0", "Cmd2_1", "cmdR_0", "cmdR_1", "CmdCalculate"})
        add(QLatin1String(b), Kind::Button, QAccessible::Button);
    // Toolbar buttons toggle, so Qt presents them as check boxes.
    for (const char* k : {"tbrMOA", "tbrMOS", "tbrMOM", "tbrMOD"})
        add(QStringLiteral("MOT/") + QLatin1String(k), Kind::ToolButton, QAccessible::CheckBox);
    for (const char* k : {"De", "Ru", "En", "Lt"})
        add(QStringLiteral("LGT/") + QLatin1String(k), Kind::ToolButton, QAccessible::CheckBox);
    // Both bars have the same four keys, so each button is named with its bar, which makes 2 × 4 =
    // 8 rows.
    for (const char* bar : {"NOFT", "NOST"})
        for (const char* k : {"tbrPos", "tbrNeg", "tbrFra", "tbrCom"})
            add(QLatin1String(bar) + QLatin1Char('/') + QLatin1String(k), Kind::ToolButton,
                QAccessible::CheckBox);
    for (const char* m :
         {"mnuMO",   "mnuMOA",   "mnuMOS",   "mnuMOM",  "mnuMOD",  "mnuNO",    "mnuNOF",
          "mnuNOFP", "mnuNOFN",  "mnuNOFF",  "mnuNOFC", "mnuNOS",  "mnuNOSP",  "mnuNOSN",
          "mnuNOSF", "mnuNOSC",  "mnuLg",    "mnuEn",   "mnuRu",   "mnuLt",    "mnuDE",
          "mnuV",    "mnuVMenu", "mnuVSBar", "mnuVMOT", "mnuVLGT", "mnuVNOFT", "mnuVNOST",
          "mnuVLg",  "mnuVEn",   "mnuVRu",   "mnuVLt",  "mnuVDe"})
        add(QStringLiteral("menu:") + QLatin1String(m), Kind::MenuItem, QAccessible::MenuItem);
    for (const char* p : {"SBar1_1", "SBar1_2", "SBar1_3", "SBar1_4"})
        add(QLatin1String(p), Kind::StatusPanel, QAccessible::StaticText);
}

void AccessibilityTest::everyControlIsReachableAndSaysWhatItIs() {
    QFETCH(QString, control);
    QFETCH(Kind, kind);
    QFETCH(int, role);
    QObject* object = lookup(control);
    // A null object means the name in the table fits nothing in the window; a null node below
    // means the control exists but a reader cannot get to it. Either check ends the test, so the
    // lines after it can use the pointer.
    QVERIFY2(object, "no such control in the window");
    QAccessibleInterface* found = node(object);
    QVERIFY2(found, "not reachable from the window's accessibility tree");
    QCOMPARE(int(found->role()), role);
    // identity() trims, so a name made of spaces counts as none.
    QVERIFY2(!identity(found, kind).isEmpty(), "the reader cannot tell what this control is");
}

void AccessibilityTest::noTwoControlsSoundAlike_data() {
    QTest::addColumn<QString>("language");  // its menu item; empty for the start
    QTest::newRow("start") << QString();
    for (const char* item : {"mnuEn", "mnuRu", "mnuLt", "mnuDE"})
        QTest::newRow(item) << QString::fromLatin1(item);
}

// Keeps each spoken identity with the control it belongs to; the second control to use one fails
// the test, and the message names both.
void AccessibilityTest::noTwoControlsSoundAlike() {
    QFETCH(QString, language);
    // The empty name of the first row leaves the window in its starting language, so the texts are
    // also tested before any switch has written them.
    if (!language.isEmpty()) form->findChild<QAction*>(language)->trigger();
    // With the compound parts shown, so that every control is announced.
    press(Qt::Key_F4);
    // Ctrl+F4 above is for the first number, Shift+F4 for the second.
    press(Qt::Key_F4, Qt::ShiftModifier);
    QHash<QString, QString> seen;  // spoken identity -> control
    // Static texts are left out: the name of a result label is its number, and two labels may well
    // show the same one.
    const QSet<int> controls{QAccessible::EditableText, QAccessible::Button, QAccessible::CheckBox,
                             QAccessible::MenuItem};
    for (QAccessibleInterface* node : walk()) {
        if (!controls.contains(node->role())) continue;
        const bool item = node->role() == QAccessible::MenuItem;
        // The same caption may stand under the first and the second number, so an item is compared
        // by its whole path.
        const QString spoken = item ? menuPath(node) : node->text(QAccessible::Name);
        const QString who = node->object() ? node->object()->objectName() : QString();
        QVERIFY2(
            !seen.contains(spoken),
            qPrintable(QStringLiteral("'%1' names both %2 and %3").arg(spoken, seen[spoken], who)));
        seen.insert(spoken, who);
    }
    // Without a lower limit the test would pass on a walk that found next to nothing.
    QVERIFY(seen.size() > 50);
}

void AccessibilityTest::namesFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");  // the menu item chosen after German
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("description");  // heard as the description rather than the name
    QTest::addColumn<QString>("heard");
    // One control with its text in four languages. The loop at the end turns each Row into four
    // test rows, 16 × 4 = 64 in all.
    struct Row {
        const char* control;
        bool description;
        const char *en, *ru, *lt, *de;
    };
    const Row rows[] = {
        {"txt1U", false, "First number numerator", "Числитель первого числа",
         "Pirmo skaičiaus skaitiklis", "Zähler der ersten Zahl"},
        {"txt2F", false, "Second number whole part", "Целая часть второго числа",
         "Antro skaičiaus sveikoji dalis", "Ganzer Teil der zweiten Zahl"},
        {"S1", false, "First number minus sign", "Знак минус первого числа",
         "Pirmo skaičiaus minuso ženklas", "Minuszeichen der ersten Zahl"},
        {"Line3", false, "Result fraction bar", "Дробная черта результата",
         "Rezultato trupmenos brūkšnys", "Bruchstrich des Ergebnisses"},
        {"lblRD", true, "Result denominator", "Знаменатель результата", "Rezultato vardiklis",
         "Nenner des Ergebnisses"},
        {"fraAll_2", true, "Second number", "Второе число", "Antras skaičius", "Zweite Zahl"},
        {"Cmd1_0", false, "First number reduce", "Сократить первое число",
         "Suprastinti pirmą skaičių", "Erste Zahl kürzen"},
        {"cmdR_1", false, "Result convert", "Преобразовать результат", "Keisti rezultato formą",
         "Ergebnis umwandeln"},
        {"CmdCalculate", false, "Calculate", "Вычислить", "Skaičiuoti", "Berechnen"},
        {"MOT/tbrMOS", false, "Subtraction", "Вычитание", "Atimtis", "Subtraktion"},
        {"NOST/tbrCom", false, "Second number in compound form", "Второе число в смешанном виде",
         "Antras skaičius mišriuoju skaičiumi", "Zweite Zahl als gemischte Zahl"},
        {"LGT/De", false, "German", "Немецкий", "Vokiečių", "Deutsch"},
        {"toolbar:NOFT", false, "First number options", "Параметры первого числа",
         "Pirmo skaičiaus parinktys", "Optionen der ersten Zahl"},
        {"CBar1", false, "Operation and language toolbars", "Панели действий и языков",
         "Veiksmų ir kalbų juostos", "Werkzeugleisten für Rechenarten und Sprachen"},
        {"SBar1", false, "Status bar", "Строка состояния", "Būsenos juosta", "Statusleiste"},
        {"SBar1_2", true, "Num Lock", "Num Lock", "Num Lock", "Num-Taste"},
    };
    for (const Row& row : rows) {
        const char* heard[][2] = {
            {"mnuEn", row.en}, {"mnuRu", row.ru}, {"mnuLt", row.lt}, {"mnuDE", row.de}};
        // The row's name joins both parts, as in "txt1U mnuRu". The texts are decoded as UTF-8 for
        // their Cyrillic and accented letters; the names are plain ASCII.
        for (const auto& [item, text] : heard)
            QTest::addRow("%s %s", row.control, item)
                << QString::fromLatin1(item) << QString::fromLatin1(row.control) << row.description
                << QString::fromUtf8(text);
    }
}

void AccessibilityTest::namesFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(bool, description);
    QFETCH(QString, heard);
    // Chosen after another language, so that the names are those the switch wrote.
    form->findChild<QAction*>(QStringLiteral("mnuDE"))->trigger();
    // The window starts in English, so without German in between the mnuEn rows would pass even if
    // no switch worked. In the mnuDE rows German is chosen a second time, and its names must stay.
    form->findChild<QAction*>(language)->trigger();
    QAccessibleInterface* found = node(control);
    QVERIFY2(found, "not reachable from the window's accessibility tree");
    QCOMPARE(found->text(description ? QAccessible::Description : QAccessible::Name), heard);
}

// Addition is the operation at the start: 1/2 + 1/3 = 3/6 + 2/6 = 5/6. A switch of language has to
// change the descriptions and leave the names, which are the numbers 5 and 6.
void AccessibilityTest::resultKeepsItsNumberInEveryLanguage() {
    type(Field::txt1U, QStringLiteral("1"));
    type(Field::txt1D, QStringLiteral("2"));
    type(Field::txt2U, QStringLiteral("1"));
    type(Field::txt2D, QStringLiteral("3"));
    press(Qt::Key_Return, Qt::NoModifier);
    // English, the starting language, comes last, so that its texts are those a switch wrote.
    const char* rows[][3] = {{"mnuRu", "Числитель результата", "Знаменатель результата"},
                             {"mnuLt", "Rezultato skaitiklis", "Rezultato vardiklis"},
                             {"mnuDE", "Zähler des Ergebnisses", "Nenner des Ergebnisses"},
                             {"mnuEn", "Result numerator", "Result denominator"}};
    for (const auto& row : rows) {
        form->findChild<QAction*>(QLatin1String(row[0]))->trigger();
        QCOMPARE(node(QStringLiteral("lblRU"))->text(QAccessible::Name), QStringLiteral("5"));
        QCOMPARE(node(QStringLiteral("lblRD"))->text(QAccessible::Name), QStringLiteral("6"));
        QCOMPARE(node(QStringLiteral("lblRU"))->text(QAccessible::Description),
                 QString::fromUtf8(row[1]));
        QCOMPARE(node(QStringLiteral("lblRD"))->text(QAccessible::Description),
                 QString::fromUtf8(row[2]));
    }
}

void AccessibilityTest::theLanguageReachesTheReader() {
    // The application's locale, and the language of the result's and the tape's text, by which
    // a reader may choose its voice: each follows a switch, the tape while it is open too.
    type(Field::txt1U, QStringLiteral("1"));
    // Only the first numerator is typed: 1/1 + 0/1 = 1/1 is enough to give the result labels and
    // the tape some text.
    press(Qt::Key_Return, Qt::NoModifier);
    press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    TapeWindow* tape = form->tapeWindow();
    QVERIFY(tape);
    // A window becomes active some time after it is shown, so the check is repeated until it holds
    // or times out.
    QTRY_VERIFY(tape->isActiveWindow());
    // Gives the attributes of the run at offset 0, provided that it covers the whole text. The two
    // other outcomes come back as readable strings, so a failed comparison prints which one it
    // was.
    auto language = [](QWidget* widget) {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(widget)->textInterface();
        if (!text) return QStringLiteral("(no text)");
        int start = -1, end = -1;
        const QString attributes = text->attributes(0, &start, &end);
        if (start != 0 || end != text->characterCount()) return QStringLiteral("(not all)");
        return attributes;
    };
    const std::pair<Qt::Key, const char*> rows[] = {
        {Qt::Key_R, "ru"}, {Qt::Key_L, "lt"}, {Qt::Key_G, "de"}, {Qt::Key_E, "en"}};
    for (const auto& [key, code] : rows) {
        // The key is typed in the tape, while the checks below also look at the main window's
        // labels, so one switch has to reach both windows.
        QTest::keyClick(tape->text(), key, Qt::ControlModifier);
        const QString expected = QStringLiteral("language:%1;").arg(QLatin1String(code));
        // A default-constructed QLocale is the process-wide default. With English as the last row,
        // the test leaves it at "en".
        QCOMPARE(QLocale().bcp47Name(), QLatin1String(code));
        QCOMPARE(language(tape->text()), expected);
        for (const char* label : {"lblRU", "lblRD"})
            QCOMPARE(language(form->findChild<QWidget*>(QLatin1String(label))), expected);
    }
    // The result's text is the number it shows, as its name is.
    QAccessibleInterface* numerator = node(QStringLiteral("lblRU"));
    // The result is 1/1, so the one character read is the whole number; a longer numerator would
    // need a longer range.
    QCOMPARE(numerator->textInterface()->text(0, 1), numerator->text(QAccessible::Name));
}

void AccessibilityTest::fieldsExposeTheirText() {
    type(Field::txt1U, QStringLiteral("12"));
    type(Field::txt2D, QStringLiteral("7"));
    // Two of these fields were typed into and two left alone. In both cases text and value must
    // equal the field's own text exactly, untrimmed.
    for (Field f : {Field::txt1U, Field::txt1D, Field::txt2U, Field::txt2D}) {
        NumberField* widget = form->field(f);
        QAccessibleInterface* found = node(widget);
        QVERIFY(found);
        QCOMPARE(fullText(found), widget->toPlainText());
        QCOMPARE(found->text(QAccessible::Value), widget->toPlainText());
    }
    // The loop compares a field with itself and would pass even if no key had arrived, so the
    // typed digits are checked as well.
    QCOMPARE(fullText(node(form->field(Field::txt1U))).trimmed(), QStringLiteral("12"));
    QCOMPARE(fullText(node(form->field(Field::txt2D))).trimmed(), QStringLiteral("7"));
}

void AccessibilityTest::buttonsExposeTheirCaption_data() {
    QTest::addColumn<QString>("button");
    for (const char* b : {"Cmd1_0", "Cmd1_1", "Cmd2_0", "Cmd2_1", "cmdR_0", "cmdR_1"})
        QTest::newRow(b) << QString::fromLatin1(b);
}

void AccessibilityTest::buttonsExposeTheirCaption() {
    QFETCH(QString, button);
    auto* widget = form->findChild<QPushButton*>(button);
    QAccessibleInterface* found = node(widget);
    // Also stops the test when the button is missing: a null widget gives a null node, and the
    // caption below is never read from it.
    QVERIFY(found);
    // The "&" marks the access key and is not spoken. text() returns a copy, so the button keeps
    // its own.
    const QString caption = widget->text().remove(QLatin1Char('&'));
    QVERIFY(!caption.isEmpty());
    // The caption may be in the name or the description. The line break keeps a match from running
    // from the end of one into the start of the other.
    const QString heard =
        found->text(QAccessible::Name) + QLatin1Char('\n') + found->text(QAccessible::Description);
    QVERIFY2(heard.contains(caption),
             qPrintable(QStringLiteral("caption '%1' not heard").arg(caption)));
}

void AccessibilityTest::toolbarButtonsExposeTheirTooltip() {
    // The tooltips are the window's own texts in the current language.
    for (const char* control : {"MOT/tbrMOS", "LGT/Ru", "NOFT/tbrCom", "NOST/tbrNeg"}) {
        QWidget* button = qobject_cast<QWidget*>(lookup(QLatin1String(control)));
        QVERIFY(button);
        QCOMPARE(node(button)->text(QAccessible::Description), button->toolTip());
        // Two empty texts would compare equal above, so the tooltip must have something in it.
        QVERIFY(!button->toolTip().isEmpty());
    }
    QCOMPARE(node(QStringLiteral("MOT/tbrMOS"))->text(QAccessible::Description),
             QStringLiteral("Substraction"));
    QCOMPARE(node(QStringLiteral("CmdCalculate"))->text(QAccessible::Description),
             QStringLiteral("Calculate sum"));
}

void AccessibilityTest::menuItemsExposeTheirShortcut() {
    const char* rows[][2] = {{"mnuMOA", "Ctrl+A"},
                             {"mnuNOFC", "Ctrl+F4"},
                             {"mnuNOSN", "Shift+F2"},
                             {"mnuDE", "Ctrl+G"},
                             {"mnuMO", "Alt+M"}};
    for (const auto& row : rows) {
        QAccessibleInterface* item = node(QStringLiteral("menu:") + QLatin1String(row[0]));
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Accelerator), QLatin1String(row[1]));
    }
    // Tests menuPath() as well: an item of the menu bar gets no "popup" in front.
    QCOMPARE(menuPath(node(QStringLiteral("menu:mnuNOSN"))),
             QStringLiteral("Number's options > Second number > Negative"));
}

void AccessibilityTest::enabledStateFollowsTheTests() {
    QAccessibleInterface* reduce = node(QStringLiteral("Cmd1_0"));
    QVERIFY(reduce->state().disabled);
    type(Field::txt1U, QStringLiteral("2"));
    type(Field::txt1D, QStringLiteral("4"));
    QVERIFY(!reduce->state().disabled);
    // 2/4 can be divided by 2, so the button is enabled; the click makes it 1/2, whose greatest
    // common divisor is 1, and the button must go off again. The node fetched at the start is read
    // anew each time.
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Cmd1_0")), Qt::LeftButton);
    QVERIFY(reduce->state().disabled);
    QVERIFY(!node(form->field(Field::txt1U))->state().disabled);
}

void AccessibilityTest::checkedStateFollowsTheOperation() {
    const QStringList pressedAtStart{QStringLiteral("MOT/tbrMOA"),  QStringLiteral("LGT/En"),
                                     QStringLiteral("NOFT/tbrPos"), QStringLiteral("NOFT/tbrFra"),
                                     QStringLiteral("menu:mnuMOA"), QStringLiteral("menu:mnuEn")};
    for (const QString& control : pressedAtStart)
        QVERIFY2(node(control)->state().checked, qPrintable(control));
    QVERIFY(!node(QStringLiteral("MOT/tbrMOS"))->state().checked);
    // A button that cannot be checked would also report unchecked, so checkable is tested too.
    QVERIFY(node(QStringLiteral("MOT/tbrMOS"))->state().checkable);

    // Gives press() a focused widget in the main window to send Ctrl+S to.
    form->field(Field::txt1U)->setFocus();
    press(Qt::Key_S);
    QVERIFY(node(QStringLiteral("MOT/tbrMOS"))->state().checked);
    QVERIFY(node(QStringLiteral("menu:mnuMOS"))->state().checked);
    // The operations exclude one another, so choosing subtraction must take the mark off addition
    // in the toolbar and in the menu alike.
    QVERIFY(!node(QStringLiteral("MOT/tbrMOA"))->state().checked);
    QVERIFY(!node(QStringLiteral("menu:mnuMOA"))->state().checked);
    // At the start this description is "Calculate sum"; after the change it must be what the
    // button's tooltip says now.
    QCOMPARE(node(QStringLiteral("CmdCalculate"))->text(QAccessible::Description),
             form->findChild<QPushButton*>(QStringLiteral("CmdCalculate"))->toolTip());
}

void AccessibilityTest::pressedStateWhileHeldDown() {
    auto* calculate = form->findChild<QPushButton*>(QStringLiteral("CmdCalculate"));
    QAccessibleInterface* found = node(calculate);
    QVERIFY(found->state().defaultButton);  // Enter presses it
    QVERIFY(!found->state().pressed);
    // Press and release are sent apart, because a click would be over before the state could be
    // read in between.
    QTest::mousePress(calculate, Qt::LeftButton);
    QVERIFY(found->state().pressed);
    QTest::mouseRelease(calculate, Qt::LeftButton);
    QVERIFY(!found->state().pressed);
}

void AccessibilityTest::hiddenPartsAreReportedNotShowing() {
    QAccessibleInterface* whole = node(form->field(Field::txt1F));
    // The node of a hidden field is found all the same, and this same node must change its state
    // once the field appears.
    QVERIFY(whole->state().invisible);
    QVERIFY(node(QStringLiteral("lblRF"))->state().invisible);
    form->field(Field::txt1U)->setFocus();
    press(Qt::Key_F4);  // first number in compound form
    QVERIFY(!whole->state().invisible);
    QVERIFY(node(QStringLiteral("NOFT/tbrCom"))->state().checked);
    QVERIFY(node(QStringLiteral("menu:mnuNOFC"))->state().checked);
}

void AccessibilityTest::aCalculationCanBeHeard() {
    // One half minus three quarters, told apart from minus one half minus three quarters by the
    // minus bars alone.
    type(Field::txt1U, QStringLiteral("1"));
    type(Field::txt1D, QStringLiteral("2"));
    press(Qt::Key_S);
    type(Field::txt2U, QStringLiteral("3"));
    type(Field::txt2D, QStringLiteral("4"));
    press(Qt::Key_Return, Qt::NoModifier);

    const auto heard = [this](const char* control) {
        return fullText(node(QLatin1String(control))).trimmed();
    };
    // Only the state is read, so the node must exist even for a part that is hidden.
    const auto shown = [this](const char* control) {
        return !node(QLatin1String(control))->state().invisible;
    };
    QCOMPARE(heard("txt1U"), QStringLiteral("1"));
    QCOMPARE(heard("txt1D"), QStringLiteral("2"));
    QCOMPARE(heard("txt2U"), QStringLiteral("3"));
    QCOMPARE(heard("txt2D"), QStringLiteral("4"));
    QVERIFY(!shown("S1"));
    QVERIFY(!shown("S2"));
    // Over the product of the denominators, 2 × 4 = 8, this is 4/8 − 6/8 = −2/8. The sign is told
    // by the bar SR alone, as the numerator's name is just "2", and the result is left unreduced.
    QVERIFY(shown("SR"));
    QVERIFY(node(QStringLiteral("SR"))->text(QAccessible::Name).contains(QLatin1String("minus")));
    QCOMPARE(node(QStringLiteral("lblRU"))->text(QAccessible::Name), QStringLiteral("2"));
    QCOMPARE(node(QStringLiteral("lblRD"))->text(QAccessible::Name), QStringLiteral("8"));
    QVERIFY(!shown("lblRF"));
    QCOMPARE(node(QStringLiteral("SBar1_1"))->text(QAccessible::Name), QStringLiteral("Ready"));
    // The working follows the description of the result's group, heard as the focus enters it.
    QCOMPARE(node(QStringLiteral("fraAll_0"))->text(QAccessible::Description),
             QStringLiteral("Result: 1/2 − 3/4 = 4/8 − 6/8 = −2/8 = −0.25"));

    // The first number made negative: its sign is heard, and the result's is not until
    // calculated again.
    press(Qt::Key_F2);
    QVERIFY(shown("S1"));
    QVERIFY(shown("SR"));
    press(Qt::Key_Return, Qt::NoModifier);
    QVERIFY(shown("SR"));
    // −1/2 − 3/4 = −4/8 − 6/8 = −10/8, so the numerator goes from 2 to 10, which shows that the
    // new sign went into the calculation.
    QCOMPARE(node(QStringLiteral("lblRU"))->text(QAccessible::Name), QStringLiteral("10"));
}

void AccessibilityTest::theTapeIsAWindowOpenedOnItsNewestEntry() {
    // Three calculations make three entries: 1/2 + 0/1, 1/2 − 0/1 and 1/2 × 0/1. The second number
    // is not typed and stays 0/1.
    type(Field::txt1U, QStringLiteral("1"));
    type(Field::txt1D, QStringLiteral("2"));
    press(Qt::Key_Return, Qt::NoModifier);
    press(Qt::Key_S);
    press(Qt::Key_Return, Qt::NoModifier);
    press(Qt::Key_M);
    press(Qt::Key_Return, Qt::NoModifier);
    press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    TapeWindow* tape = form->tapeWindow();
    QVERIFY(tape);
    QTRY_VERIFY(tape->isActiveWindow());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(tape);
    QCOMPARE(window->role(), QAccessible::Window);  // a window of its own, as the README says
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tape — Vendilo"));

    // The reading position is at the start of the newest entry, the last line.
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(tape->text())->textInterface();
    QVERIFY(text);
    int start = 0, end = 0;
    const int caret = text->cursorPosition();
    const QString line = text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end);
    // textAtOffset() has set start to the beginning of the caret's line, so equality means that
    // reading begins with the entry's first character.
    QCOMPARE(caret, start);
    QCOMPARE(line.trimmed(), QStringLiteral("1/2 × 0/1 = (1 × 0)/(2 × 1) = 0/2 = 0"));
    // Three entries with a break between them split into three parts; a break after the last would
    // make a fourth, empty one.
    QCOMPARE(tape->text()->toPlainText().split(QLatin1Char('\n')).size(), 3);
    QVERIFY(!tape->text()->toPlainText().endsWith(QLatin1Char('\n')));  // no blank line after it
}

// 1/1 + 0/1 and 1/1 − 0/1 calculated by keys, then the tape opened by its shortcut and active;
// none when it did not open.
TapeWindow* AccessibilityTest::openTapeOfTwoEntries() {
    type(Field::txt1U, QStringLiteral("1"));
    press(Qt::Key_Return, Qt::NoModifier);
    press(Qt::Key_S);
    press(Qt::Key_Return, Qt::NoModifier);
    press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    TapeWindow* tape = form->tapeWindow();
    // A tape that opened but stays inactive is turned into null too, so a caller has one check to
    // make for both failures.
    if (tape && !QTest::qWaitFor([tape] { return tape->isActiveWindow(); })) return nullptr;
    return tape;
}

void AccessibilityTest::theTapesEdgesAreTold() {
    TapeWindow* tape = openTapeOfTwoEntries();
    QVERIFY(tape);
    tape->edgeAnnouncer().setTiming({60, 300});  // told sooner than a screen reader needs
    QStringList told;
    // Sends one key and records what was told for it: the text of the last Notice if there are
    // more than before, otherwise an empty string for silence. told thus gets one entry per key,
    // in the order of the keys.
    auto arrow = [&](Qt::Key key) {
        const auto before = tape->findChildren<Notice*>().size();
        QTest::keyClick(tape->text(), key);
        QTest::qWait(2 * tape->edgeAnnouncer().timing().settleMs);  // it shows once none follows
        const QList<Notice*> notices = tape->findChildren<Notice*>();
        told.append(notices.size() > before ? notices.last()->text() : QString());
    };
    // The caret starts on the newest entry, the last line.
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down};
    // With two lines and the caret on the second, Down meets the end, Up moves in silence, Up
    // meets the start, Down moves back in silence, and Down meets the end again.
    for (Qt::Key key : keys) arrow(key);
    // Each entry is one line here, as the window is wide enough; it is told in words, as the
    // working is read aloud, with none of the signs the tape shows.
    QVERIFY(tape->text()->document()->firstBlock().text().startsWith(QStringLiteral("1/1 + 0/1")));
    const QString first = QStringLiteral("1 over 1 plus 0 over 1 equals 1 over 1 equals 1");
    const QString second = QStringLiteral("1 over 1 minus 0 over 1 equals 1 over 1 equals 1");
    // What is told is the edge's text followed by the entry the caret stands on: the second at the
    // end, the first at the start.
    QCOMPARE(told, (QStringList{QStringLiteral("End of the tape. ") + second, QString(),
                                QStringLiteral("Start of the tape. ") + first, QString(),
                                QStringLiteral("End of the tape. ") + second}));
    QTest::keyClick(tape->text(), Qt::Key_R, Qt::ControlModifier);
    // The caret is still on the last line after the switch, so a single Down is told, now in
    // Russian.
    arrow(Qt::Key_Down);
    QVERIFY(told.last().startsWith(QStringLiteral("Конец ленты. 1 дробь 1 минус")));
    // A notice must not take the focus, or the next arrow key would not reach the tape.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tape->text()));
}

void AccessibilityTest::languageKeysActInTheTape() {
    TapeWindow* tape = openTapeOfTwoEntries();
    QVERIFY(tape);
    const std::pair<Qt::Key, const char*> rows[] = {{Qt::Key_R, "Лента — Vendilo"},
                                                    {Qt::Key_L, "Juosta — Vendilo"},
                                                    {Qt::Key_G, "Protokoll — Vendilo"},
                                                    {Qt::Key_E, "Tape — Vendilo"}};
    // Title, focus and caret are checked after each key. Blocks are counted from 0, so block 1 is
    // the second and newest of the two entries.
    for (const auto& [key, title] : rows) {
        QTest::keyClick(tape->text(), key, Qt::ControlModifier);
        QCOMPARE(QAccessible::queryAccessibleInterface(tape)->text(QAccessible::Name),
                 QString::fromUtf8(title));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tape->text()));
        // Every entry is written again in the new language; the reading position stays on the
        // newest.
        QCOMPARE(tape->text()->textCursor().blockNumber(), 1);
    }
    // The last key was Ctrl+E, so the main window must be in English too, language 1, though the
    // keys went only to the tape.
    QCOMPARE(form->model().Calculator().Lang, 1);
    QVERIFY(node(QStringLiteral("menu:mnuEn"))->state().checked);
}

// Makes a main() that creates the QApplication and runs the slots. The class with Q_OBJECT is
// defined in a .cpp file, so the generated .moc has to be included after it.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
