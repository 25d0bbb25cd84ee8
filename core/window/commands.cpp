/*
 * Holds the window's commands, menus and toolbars as constant tables and answers lookups into
 * them. A command's row ties one handler to the ways of reaching it and to its spoken names. The
 * checks after the tables run in static_asserts, so a row that breaks a rule stops the build, and
 * the lookups rely on those rules without testing them again. BuildToolbar lays out a toolbar from
 * the same rows that CommandAt and CommandWithKey search, so a button and its command cannot drift
 * apart.
 */
#include "core/window/commands.h"

#include <algorithm>
#include <array>

#include "core/window/form1_model.h"

namespace vendilo {

namespace {

// Turns a member function of the model into a free function taking the model. The handler is a
// template argument, not a stored value, so each command gets a function of its own and a row
// needs to keep only that function's address.
template <void (Form1Model::*handler)()>
void On(Form1Model& m) {
    (m.*handler)();
}

// The same for handlers that live in the calculator state: the call goes straight to m.calc and
// passes through no method of the model. A handler that also needs the window's state has to be a
// Form1Model method and use On.
template <void (CalculatorState::*handler)()>
void OnCalculator(Form1Model& m) {
    (m.calc.*handler)();
}

// For push buttons that share one handler and differ by index. The rows bind index 0 to reduce and
// 1 to convert: Cmd1_1 becomes OnButton<&C::Cmd1_Click, 1>, which calls m.calc.Cmd1_Click(1).
// Swapping the two numbers would swap what the buttons do while their names and spoken texts
// stayed the same.
template <void (CalculatorState::*handler)(int), int index>
void OnButton(Form1Model& m) {
    (m.calc.*handler)(index);
}

// Win and Calc name the state that owns a menu item's record. They store a pointer to member, not
// an address, so the tables can be constants built before any window exists; whoever uses the
// reference must supply the state object it applies to.
constexpr MenuItemRef Win(MenuItem WindowState::*item) { return {.window = item}; }
constexpr MenuItemRef Calc(MenuItem CalculatorState::*item) { return {.calculator = item}; }

using C = CalculatorState;
using W = WindowState;
using M = Form1Model;

// The position of a row is its Command value, so a new command goes at the same place here as in
// the enum. The array takes its size from the rows, which lets the size assertion below notice a
// forgotten one. Designated initializers must follow the order in which the members are declared,
// and a member left out keeps its default: German sets no tableKey and so has no key in the
// keyboard table. Items kept in WindowState or CalculatorState set item; those with a text of
// their own set caption instead.
constexpr std::array kCommands{
    CommandInfo{.command = Command::Addition,
                .run = On<&M::mnuMOA_Click>,
                .spoken = {"Addition", "Сложение", "Sudėtis", "Addition"},
                .menuItem = "mnuMOA",
                .menu = Menu::MathOperation,
                .item = Win(&W::mnuMOA),
                .shortcut = {'A', kCtrl},
                .tableKey = {'A', kCtrl},
                .toolbar = ToolbarId::MOT,
                .toolPosition = 1,
                .toolKey = "tbrMOA",
                .picture = 1,
                .toolTip = "Addition",
                .pressedAtStart = true},
    CommandInfo{.command = Command::Subtraction,
                .run = On<&M::mnuMOS_Click>,
                .spoken = {"Subtraction", "Вычитание", "Atimtis", "Subtraktion"},
                .menuItem = "mnuMOS",
                .menu = Menu::MathOperation,
                .item = Win(&W::mnuMOS),
                .shortcut = {'S', kCtrl},
                .tableKey = {'S', kCtrl},
                .toolbar = ToolbarId::MOT,
                .toolPosition = 2,
                .toolKey = "tbrMOS",
                .picture = 2,
                .toolTip = "Substraction"},
    CommandInfo{.command = Command::Multiplication,
                .run = On<&M::mnuMOM_Click>,
                .spoken = {"Multiplication", "Умножение", "Daugyba", "Multiplikation"},
                .menuItem = "mnuMOM",
                .menu = Menu::MathOperation,
                .item = Win(&W::mnuMOM),
                .separatorBefore = "mnuSerparator1",
                .shortcut = {'M', kCtrl},
                .tableKey = {'M', kCtrl},
                .toolbar = ToolbarId::MOT,
                .toolPosition = 3,
                .toolKey = "tbrMOM",
                .picture = 3,
                .toolTip = "Multiplication"},
    CommandInfo{.command = Command::Division,
                .run = On<&M::mnuMOD_Click>,
                .spoken = {"Division", "Деление", "Dalyba", "Division"},
                .menuItem = "mnuMOD",
                .menu = Menu::MathOperation,
                .item = Win(&W::mnuMOD),
                .shortcut = {'D', kCtrl},
                .tableKey = {'D', kCtrl},
                .toolbar = ToolbarId::MOT,
                .toolPosition = 4,
                .toolKey = "tbrMOD",
                .picture = 4,
                .toolTip = "Division"},

    CommandInfo{.command = Command::FirstPositive,
                .run = OnCalculator<&C::mnuNOFP_Click>,
                .spoken = {"First number positive", "Первое число положительное",
                           "Pirmas skaičius teigiamas", "Erste Zahl positiv"},
                .menuItem = "mnuNOFP",
                .menu = Menu::FirstNumber,
                .item = Calc(&C::mnuNOFP),
                .shortcut = {kKeyF1, kCtrl},
                .tableKey = {kKeyF1, kCtrl},
                .toolbar = ToolbarId::NOFT,
                .toolPosition = kPositiveButton,
                .toolKey = "tbrPos",
                .picture = 8,
                .toolTip = "First Number: Positive",
                .pressedAtStart = true},
    CommandInfo{.command = Command::FirstNegative,
                .run = OnCalculator<&C::mnuNOFN_Click>,
                .spoken = {"First number negative", "Первое число отрицательное",
                           "Pirmas skaičius neigiamas", "Erste Zahl negativ"},
                .menuItem = "mnuNOFN",
                .menu = Menu::FirstNumber,
                .item = Calc(&C::mnuNOFN),
                .shortcut = {kKeyF2, kCtrl},
                .tableKey = {kKeyF2, kCtrl},
                .toolbar = ToolbarId::NOFT,
                .toolPosition = kNegativeButton,
                .toolKey = "tbrNeg",
                .picture = 6,
                .toolTip = "First Number: Negative"},
    CommandInfo{.command = Command::FirstFraction,
                .run = OnCalculator<&C::mnuNOFF_Click>,
                .spoken = {"First number in fraction form", "Первое число в виде дроби",
                           "Pirmas skaičius trupmena", "Erste Zahl als Bruch"},
                .menuItem = "mnuNOFF",
                .menu = Menu::FirstNumber,
                .item = Calc(&C::mnuNOFF),
                .separatorBefore = "mnuSerparator2",
                .shortcut = {kKeyF3, kCtrl},
                .tableKey = {kKeyF3, kCtrl},
                .toolbar = ToolbarId::NOFT,
                .toolPosition = 4,
                .toolKey = kFractionKey,
                .picture = 15,
                .toolTip = "First Number: Fraction",
                .pressedAtStart = true},
    CommandInfo{.command = Command::FirstCompound,
                .run = OnCalculator<&C::mnuNOFC_Click>,
                .spoken = {"First number in compound form", "Первое число в смешанном виде",
                           "Pirmas skaičius mišriuoju skaičiumi", "Erste Zahl als gemischte Zahl"},
                .menuItem = "mnuNOFC",
                .menu = Menu::FirstNumber,
                .item = Calc(&C::mnuNOFC),
                .shortcut = {kKeyF4, kCtrl},
                .tableKey = {kKeyF4, kCtrl},
                .toolbar = ToolbarId::NOFT,
                .toolPosition = 5,
                .toolKey = kCompoundKey,
                .picture = 16,
                .toolTip = "First Number: Compround"},
    // After the first number's rows: with Ctrl and Shift both held, Ctrl wins.
    CommandInfo{.command = Command::SecondPositive,
                .run = OnCalculator<&C::mnuNOSP_Click>,
                .spoken = {"Second number positive", "Второе число положительное",
                           "Antras skaičius teigiamas", "Zweite Zahl positiv"},
                .menuItem = "mnuNOSP",
                .menu = Menu::SecondNumber,
                .item = Calc(&C::mnuNOSP),
                .shortcut = {kKeyF1, kShift},
                .tableKey = {kKeyF1, kShift},
                .toolbar = ToolbarId::NOST,
                .toolPosition = kPositiveButton,
                .toolKey = "tbrPos",
                .picture = 8,
                .toolTip = "Second Number: Positive",
                .pressedAtStart = true},
    CommandInfo{.command = Command::SecondNegative,
                .run = OnCalculator<&C::mnuNOSN_Click>,
                .spoken = {"Second number negative", "Второе число отрицательное",
                           "Antras skaičius neigiamas", "Zweite Zahl negativ"},
                .menuItem = "mnuNOSN",
                .menu = Menu::SecondNumber,
                .item = Calc(&C::mnuNOSN),
                .shortcut = {kKeyF2, kShift},
                .tableKey = {kKeyF2, kShift},
                .toolbar = ToolbarId::NOST,
                .toolPosition = kNegativeButton,
                .toolKey = "tbrNeg",
                .picture = 6,
                .toolTip = "Second Number: Negative"},
    CommandInfo{.command = Command::SecondFraction,
                .run = OnCalculator<&C::mnuNOSF_Click>,
                .spoken = {"Second number in fraction form", "Второе число в виде дроби",
                           "Antras skaičius trupmena", "Zweite Zahl als Bruch"},
                .menuItem = "mnuNOSF",
                .menu = Menu::SecondNumber,
                .item = Calc(&C::mnuNOSF),
                .separatorBefore = "mnuSerparator3",
                .shortcut = {kKeyF3, kShift},
                .tableKey = {kKeyF3, kShift},
                .toolbar = ToolbarId::NOST,
                .toolPosition = 4,
                .toolKey = kFractionKey,
                .picture = 15,
                .toolTip = "Second Number: Fraction",
                .pressedAtStart = true},
    CommandInfo{.command = Command::SecondCompound,
                .run = OnCalculator<&C::mnuNOSC_Click>,
                .spoken = {"Second number in compound form", "Второе число в смешанном виде",
                           "Antras skaičius mišriuoju skaičiumi", "Zweite Zahl als gemischte Zahl"},
                .menuItem = "mnuNOSC",
                .menu = Menu::SecondNumber,
                .item = Calc(&C::mnuNOSC),
                .shortcut = {kKeyF4, kShift},
                .tableKey = {kKeyF4, kShift},
                .toolbar = ToolbarId::NOST,
                .toolPosition = 5,
                .toolKey = kCompoundKey,
                .picture = 16,
                .toolTip = "Second Number: Compround"},

    // H, not R, is Russian in the keyboard table, and German has no row there.
    CommandInfo{.command = Command::English,
                .run = On<&M::mnuEn_Click>,
                .spoken = {"English", "Английский", "Anglų", "Englisch"},
                .menuItem = "mnuEn",
                .menu = Menu::Language,
                .item = Win(&W::mnuEn),
                .shortcut = {'E', kCtrl},
                .tableKey = {'E', kCtrl},
                .toolbar = ToolbarId::LGT,
                .toolPosition = 3,
                .toolKey = "En",
                .picture = 11,
                .toolTip = "English language",
                .pressedAtStart = true},
    CommandInfo{.command = Command::Russian,
                .run = On<&M::mnuRu_Click>,
                .spoken = {"Russian", "Русский", "Rusų", "Russisch"},
                .menuItem = "mnuRu",
                .menu = Menu::Language,
                .item = Win(&W::mnuRu),
                .shortcut = {'R', kCtrl},
                .tableKey = {'H', kCtrl},
                .toolbar = ToolbarId::LGT,
                .toolPosition = 2,
                .toolKey = "Ru",
                .picture = 10,
                .toolTip = "Русский язык"},
    CommandInfo{.command = Command::Lithuanian,
                .run = On<&M::mnuLt_Click>,
                .spoken = {"Lithuanian", "Литовский", "Lietuvių", "Litauisch"},
                .menuItem = "mnuLt",
                .menu = Menu::Language,
                .item = Win(&W::mnuLt),
                .shortcut = {'L', kCtrl},
                .tableKey = {'L', kCtrl},
                .toolbar = ToolbarId::LGT,
                .toolPosition = 4,
                .toolKey = "Lt",
                .picture = 12,
                .toolTip = "Lietuviu kalba"},
    CommandInfo{.command = Command::German,
                .run = On<&M::mnuDE_Click>,
                .spoken = {"German", "Немецкий", "Vokiečių", "Deutsch"},
                .menuItem = "mnuDE",
                .menu = Menu::Language,
                .item = Win(&W::mnuDE),
                .shortcut = {'G', kCtrl},
                .toolbar = ToolbarId::LGT,
                .toolPosition = 1,
                .toolKey = "De",
                .picture = 9,
                .toolTip = "Degutch sprache"},

    CommandInfo{.command = Command::ViewAll,
                .run = On<&M::mnuV_Click>,
                .spoken = {"View", "Вид", "Vaizdas", "Ansicht"},
                .menuItem = "mnuV",
                .menu = Menu::View,
                .item = Win(&W::mnuV)},
    CommandInfo{.command = Command::ViewMenu,
                .run = On<&M::mnuVMenu_Click>,
                .spoken = {"Menu", "Меню", "Meniu", "Menu"},
                .menuItem = "mnuVMenu",
                .menu = Menu::View,
                .item = Win(&W::mnuVMenu),
                .separatorBefore = "mnuSerparator4"},
    CommandInfo{.command = Command::ViewStatusBar,
                .run = On<&M::mnuVSBar_Click>,
                .spoken = {"Status bar", "Строка состояния", "Būsenos juosta", "Statusleiste"},
                .menuItem = "mnuVSBar",
                .menu = Menu::View,
                .item = Win(&W::mnuVSBar)},
    CommandInfo{.command = Command::ViewMathOperations,
                .run = On<&M::mnuVMOT_Click>,
                .spoken = {"Math operations toolbar", "Панель математических действий",
                           "Matematinių veiksmų juosta", "Werkzeugleiste Rechenarten"},
                .menuItem = "mnuVMOT",
                .menu = Menu::View,
                .item = Win(&W::mnuVMOT),
                .separatorBefore = "mnuSerparator5"},
    CommandInfo{
        .command = Command::ViewLanguages,
        .run = On<&M::mnuVLGT_Click>,
        .spoken = {"Languages toolbar", "Панель языков", "Kalbų juosta", "Werkzeugleiste Sprachen"},
        .menuItem = "mnuVLGT",
        .menu = Menu::View,
        .item = Win(&W::mnuVLGT)},
    CommandInfo{
        .command = Command::ViewFirstOptions,
        .run = On<&M::mnuVNOFT_Click>,
        .spoken = {"First number options toolbar", "Панель параметров первого числа",
                   "Pirmo skaičiaus parinkčių juosta", "Werkzeugleiste Optionen der ersten Zahl"},
        .menuItem = "mnuVNOFT",
        .menu = Menu::View,
        .item = Win(&W::mnuVNOFT),
        .separatorBefore = "mnuSerparator6"},
    CommandInfo{
        .command = Command::ViewSecondOptions,
        .run = On<&M::mnuVNOST_Click>,
        .spoken = {"Second number options toolbar", "Панель параметров второго числа",
                   "Antro skaičiaus parinkčių juosta", "Werkzeugleiste Optionen der zweiten Zahl"},
        .menuItem = "mnuVNOST",
        .menu = Menu::View,
        .item = Win(&W::mnuVNOST)},
    CommandInfo{.command = Command::ViewEnglish,
                .run = On<&M::mnuVEn_Click>,
                .spoken = {"English", "Английский", "Anglų", "Englisch"},
                .menuItem = "mnuVEn",
                .menu = Menu::ViewLanguage,
                .item = Win(&W::mnuVEn)},
    CommandInfo{.command = Command::ViewRussian,
                .run = On<&M::mnuVRu_Click>,
                .spoken = {"Russian", "Русский", "Rusų", "Russisch"},
                .menuItem = "mnuVRu",
                .menu = Menu::ViewLanguage,
                .item = Win(&W::mnuVRu)},
    CommandInfo{.command = Command::ViewLithuanian,
                .run = On<&M::mnuVLt_Click>,
                .spoken = {"Lithuanian", "Литовский", "Lietuvių", "Litauisch"},
                .menuItem = "mnuVLt",
                .menu = Menu::ViewLanguage,
                .item = Win(&W::mnuVLt)},
    CommandInfo{.command = Command::ViewGerman,
                .run = On<&M::mnuVDe_Click>,
                .spoken = {"German", "Немецкий", "Vokiečių", "Deutsch"},
                .menuItem = "mnuVDe",
                .menu = Menu::ViewLanguage,
                .item = Win(&W::mnuVDe)},

    CommandInfo{.command = Command::Calculate,
                .run = OnCalculator<&C::CmdCalculate_Click>,
                .spoken = {"Calculate", "Вычислить", "Skaičiuoti", "Berechnen"},
                .pushButton = "CmdCalculate"},
    CommandInfo{.command = Command::FirstReduce,
                .run = OnButton<&C::Cmd1_Click, 0>,
                .spoken = {"First number reduce", "Сократить первое число",
                           "Suprastinti pirmą skaičių", "Erste Zahl kürzen"},
                .pushButton = "Cmd1_0"},
    CommandInfo{.command = Command::FirstConvert,
                .run = OnButton<&C::Cmd1_Click, 1>,
                .spoken = {"First number convert", "Преобразовать первое число",
                           "Keisti pirmo skaičiaus formą", "Erste Zahl umwandeln"},
                .pushButton = "Cmd1_1"},
    CommandInfo{.command = Command::SecondReduce,
                .run = OnButton<&C::Cmd2_Click, 0>,
                .spoken = {"Second number reduce", "Сократить второе число",
                           "Suprastinti antrą skaičių", "Zweite Zahl kürzen"},
                .pushButton = "Cmd2_0"},
    CommandInfo{.command = Command::SecondConvert,
                .run = OnButton<&C::Cmd2_Click, 1>,
                .spoken = {"Second number convert", "Преобразовать второе число",
                           "Keisti antro skaičiaus formą", "Zweite Zahl umwandeln"},
                .pushButton = "Cmd2_1"},
    CommandInfo{.command = Command::ResultReduce,
                .run = OnButton<&C::cmdR_Click, 0>,
                .spoken = {"Result reduce", "Сократить результат", "Suprastinti rezultatą",
                           "Ergebnis kürzen"},
                .pushButton = "cmdR_0"},
    CommandInfo{.command = Command::ResultConvert,
                .run = OnButton<&C::cmdR_Click, 1>,
                .spoken = {"Result convert", "Преобразовать результат", "Keisti rezultato formą",
                           "Ergebnis umwandeln"},
                .pushButton = "cmdR_1"},

    CommandInfo{.command = Command::CopyResult,
                .run = On<&M::CopyResult>,
                .spoken = {"Copy result", "Копировать результат", "Kopijuoti rezultatą",
                           "Ergebnis kopieren"},
                .menuItem = "mnuRCopyResult",
                .menu = Menu::Result,
                .shortcut = {'C', kCtrl | kShift},
                .caption = Phrase::CopyResult,
                .allWindows = true},
    CommandInfo{.command = Command::CopyWorking,
                .run = On<&M::CopyWorking>,
                .spoken = {"Copy working", "Копировать решение", "Kopijuoti sprendimą",
                           "Rechenweg kopieren"},
                .menuItem = "mnuRCopyWorking",
                .menu = Menu::Result,
                .caption = Phrase::CopyWorking},
    CommandInfo{.command = Command::ReadWorking,
                .run = On<&M::ReadWorking>,
                .spoken = {"Read the working aloud", "Озвучить решение",
                           "Perskaityti sprendimą garsiai", "Rechenweg vorlesen"},
                .menuItem = "mnuRReadWorking",
                .menu = Menu::Result,
                .shortcut = {'W', kCtrl | kShift},
                .caption = Phrase::ReadWorking},
    CommandInfo{
        .command = Command::UseAsFirst,
        .run = On<&M::UseResultAsFirst>,
        .spoken = {"Use the result as the first number", "Взять результат как первое число",
                   "Naudoti rezultatą kaip pirmą skaičių", "Ergebnis als erste Zahl verwenden"},
        .menuItem = "mnuRUseFirst",
        .menu = Menu::Result,
        .separatorBefore = "mnuRSeparator1",
        .caption = Phrase::UseAsFirst},
    CommandInfo{
        .command = Command::UseAsSecond,
        .run = On<&M::UseResultAsSecond>,
        .spoken = {"Use the result as the second number", "Взять результат как второе число",
                   "Naudoti rezultatą kaip antrą skaičių", "Ergebnis als zweite Zahl verwenden"},
        .menuItem = "mnuRUseSecond",
        .menu = Menu::Result,
        .caption = Phrase::UseAsSecond},
    CommandInfo{.command = Command::ShowTape,
                .run = On<&M::ShowTape>,
                .spoken = {"Show tape", "Показать ленту", "Rodyti juostą", "Protokoll zeigen"},
                .menuItem = "mnuRTape",
                .menu = Menu::Result,
                .separatorBefore = "mnuRSeparator2",
                .shortcut = {'T', kCtrl | kShift},
                .caption = Phrase::ShowTape,
                .allWindows = true},
    CommandInfo{.command = Command::PasteFirst,
                .run = On<&M::PasteIntoFirst>,
                .spoken = {"Paste a number into the first number", "Вставить число в первое число",
                           "Įklijuoti skaičių į pirmą skaičių", "Zahl in die erste Zahl einfügen"},
                .menuItem = "mnuFPaste",
                .menu = Menu::First,
                .caption = Phrase::PasteNumber},
    CommandInfo{
        .command = Command::PasteSecond,
        .run = On<&M::PasteIntoSecond>,
        .spoken = {"Paste a number into the second number", "Вставить число во второе число",
                   "Įklijuoti skaičių į antrą skaičių", "Zahl in die zweite Zahl einfügen"},
        .menuItem = "mnuSPaste",
        .menu = Menu::Second,
        .caption = Phrase::PasteNumber},
    CommandInfo{
        .command = Command::TapeCopy,
        .run = On<&M::TapeCopy>,
        .spoken = {"Copy the tape", "Копировать ленту", "Kopijuoti juostą", "Protokoll kopieren"},
        .pushButton = "cmdTapeCopy",
        .caption = Phrase::TapeCopy},
    CommandInfo{
        .command = Command::TapeClear,
        .run = On<&M::TapeClear>,
        .spoken = {"Clear the tape", "Очистить ленту", "Išvalyti juostą", "Protokoll leeren"},
        .pushButton = "cmdTapeClear",
        .caption = Phrase::TapeClear},
    CommandInfo{
        .command = Command::TapeSave,
        .run = On<&M::TapeSave>,
        .spoken = {"Save the tape", "Сохранить ленту", "Išsaugoti juostą", "Protokoll speichern"},
        .pushButton = "cmdTapeSave",
        .caption = Phrase::TapeSave},
    CommandInfo{
        .command = Command::TapePrint,
        .run = On<&M::TapePrint>,
        .spoken = {"Print the tape", "Напечатать ленту", "Spausdinti juostą", "Protokoll drucken"},
        .pushButton = "cmdTapePrint",
        .caption = Phrase::TapePrint},
    // In the result's menu rather than a new top menu, which would change the menu bar.
    CommandInfo{.command = Command::Undo,
                .run = On<&M::Undo>,
                .spoken = {"Undo", "Отменить", "Atšaukti", "Rückgängig"},
                .menuItem = "mnuRUndo",
                .menu = Menu::Result,
                .separatorBefore = "mnuRSeparator3",
                .shortcut = {'Z', kCtrl},
                .caption = Phrase::Undo,
                .allWindows = true},
    CommandInfo{.command = Command::Redo,
                .run = On<&M::Redo>,
                .spoken = {"Redo", "Повторить", "Grąžinti", "Wiederherstellen"},
                .menuItem = "mnuRRedo",
                .menu = Menu::Result,
                .shortcut = {'Z', kCtrl | kShift},
                .altShortcut = {'Y', kCtrl},
                .caption = Phrase::Redo,
                .allWindows = true},
};

// One row per Menu value after None, in enum order. The parent builds the tree: FirstNumber and
// SecondNumber hang under NumberOptions, which has no commands of its own, and ViewLanguage hangs
// under View. A parent of None means a top menu, and popupOnly marks those that are not opened
// from a parent or the bar. Result, First and Second have no record to point to, which
// CaptionsAndRecords accepts only because they are popupOnly.
constexpr std::array kMenus{
    MenuInfo{
        .menu = Menu::MathOperation, .name = "mnuMO", .parent = Menu::None, .item = Win(&W::mnuMO)},
    MenuInfo{
        .menu = Menu::NumberOptions, .name = "mnuNO", .parent = Menu::None, .item = Win(&W::mnuNO)},
    MenuInfo{.menu = Menu::FirstNumber,
             .name = "mnuNOF",
             .parent = Menu::NumberOptions,
             .item = Win(&W::mnuNOF)},
    MenuInfo{.menu = Menu::SecondNumber,
             .name = "mnuNOS",
             .parent = Menu::NumberOptions,
             .item = Win(&W::mnuNOS)},
    MenuInfo{.menu = Menu::Language, .name = "mnuLg", .parent = Menu::None, .item = Win(&W::mnuLg)},
    MenuInfo{.menu = Menu::View,
             .name = "mnuView",
             .parent = Menu::None,
             .item = Win(&W::mnuView),
             .popupOnly = true},
    MenuInfo{.menu = Menu::ViewLanguage,
             .name = "mnuVLg",
             .parent = Menu::View,
             .item = Win(&W::mnuVLg),
             .separatorBefore = "mnuSerparator7"},
    MenuInfo{.menu = Menu::Result,
             .name = "mnuResult",
             .parent = Menu::None,
             .item = {},
             .separatorBefore = {},
             .popupOnly = true},
    MenuInfo{.menu = Menu::First,
             .name = "mnuFirst",
             .parent = Menu::None,
             .item = {},
             .separatorBefore = {},
             .popupOnly = true},
    MenuInfo{.menu = Menu::Second,
             .name = "mnuSecond",
             .parent = Menu::None,
             .item = {},
             .separatorBefore = {},
             .popupOnly = true},
};

// Rows follow ToolbarId after None, because Info finds a toolbar by its number. The record of a
// toolbar lies in the state that owns it: MOT and LGT are members of WindowState, NOFT and NOST of
// CalculatorState, and each row sets just the pointer that fits. The buttons are not listed here;
// they come from the command rows that name the toolbar.
constexpr std::array kToolbars{
    ToolbarInfo{.toolbar = ToolbarId::MOT,
                .name = "MOT",
                .bandBar = 1,
                .windowRecord = &W::MOT,
                .spoken = {"Math operations", "Математические действия", "Matematiniai veiksmai",
                           "Rechenarten"}},
    ToolbarInfo{.toolbar = ToolbarId::LGT,
                .name = "LGT",
                .bandBar = 1,
                .windowRecord = &W::LGT,
                .spoken = {"Languages", "Языки", "Kalbos", "Sprachen"}},
    ToolbarInfo{.toolbar = ToolbarId::NOFT,
                .name = "NOFT",
                .bandBar = 2,
                .calculatorRecord = &C::NOFT,
                .spoken = {"First number options", "Параметры первого числа",
                           "Pirmo skaičiaus parinktys", "Optionen der ersten Zahl"}},
    ToolbarInfo{.toolbar = ToolbarId::NOST,
                .name = "NOST",
                .bandBar = 2,
                .calculatorRecord = &C::NOST,
                .spoken = {"Second number options", "Параметры второго числа",
                           "Antro skaičiaus parinktys", "Optionen der zweiten Zahl"}},
};

// Guards the arithmetic in Info, which indexes by enum value and never searches. Were two rows
// swapped, Info would hand out the wrong row without any sign of it.
constexpr bool InOrder() {
    // Commands are numbered from 0, so row 0 must be value 0. A row missing from the end would
    // pass this loop, since it looks only at rows that exist; the size assertion catches that
    // case.
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (kCommands[i].command != static_cast<Command>(i)) return false;
    // Menus and toolbars are numbered from 1: 0 is None.
    for (std::size_t i = 0; i < kMenus.size(); ++i)
        if (kMenus[i].menu != static_cast<Menu>(i + 1)) return false;
    // The offset matches the "- 1" in Info(ToolbarId): NOFT is in row 2, so its value must be 3,
    // and Info takes 3 - 1 to get back to row 2.
    for (std::size_t i = 0; i < kToolbars.size(); ++i)
        if (kToolbars[i].toolbar != static_cast<ToolbarId>(i + 1)) return false;
    return true;
}

// Two chords are equal only when key and modifiers both match, so Ctrl+F1 for the first number and
// Shift+F1 for the second do not clash. It has to stay above Unique: a template finds an operator
// of this unnamed namespace only if it is declared before the template.
constexpr bool operator==(KeyChord a, KeyChord b) {
    return a.keyCode == b.keyCode && a.shift == b.shift;
}

// True when no two rows share a non-empty value of the member.
template <typename Value>
constexpr bool Unique(Value (*of)(const CommandInfo&), Value none) {
    // The inner loop starts one past the outer one, so each pair is compared once and no row is
    // compared with itself. Blank values are passed over because many rows share them rightly:
    // CmdCalculate and Cmd1_0 both have an empty menuItem, and that is no clash.
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        for (std::size_t j = i + 1; j < kCommands.size(); ++j)
            if (!(of(kCommands[i]) == none) && of(kCommands[i]) == of(kCommands[j])) return false;
    // Also reached when the member is blank in every row, so this check does not prove that anyone
    // filled it in; whether a value must be present is tested in CaptionsAndRecords and
    // ToolButtons.
    return true;
}

// Both shortcuts of every row together: no key reaches two commands, and a second shortcut comes
// only with a first.
constexpr bool ShortcutsUnique() {
    // Room for two keys from each command, the most the rows can bring. Since this runs at compile
    // time, a write past the end would be a build error and not a stray write.
    std::array<KeyChord, 2 * kCommandCount> keys{};
    // The number of keys collected so far. The slots from n on still hold empty chords and are not
    // looked at.
    std::size_t n = 0;
    // All keys go into one list, whichever member they come from, because a second shortcut can
    // clash with another command's first. Checking the two members separately would miss that: a
    // Ctrl+Y given to some other command as its main shortcut would collide with Redo's
    // altShortcut.
    for (const CommandInfo& c : kCommands) {
        // Code that shows or tests the first shortcut may take an empty one to mean that the
        // command has none, so a lone second shortcut is refused.
        if (c.shortcut.empty() && !c.altShortcut.empty()) return false;
        for (KeyChord k : {c.shortcut, c.altShortcut}) {
            // Most of these are blank second shortcuts. Were they stored, the second blank one
            // would be reported as a clash with the first.
            if (k.empty()) continue;
            // The list already holds this row's own first shortcut when its second arrives, so a
            // row that repeats one key in both members fails too. Undo and Redo pass: Ctrl+Z and
            // Ctrl+Shift+Z share the key code but differ in shift.
            for (std::size_t i = 0; i < n; ++i)
                if (keys[i] == k) return false;
            // Stored only after the comparison; the other way round each key would meet itself in
            // the list and every table would fail.
            keys[n++] = k;
        }
    }
    return true;
}

// Finds a translation left blank, for instance when a new row lists three names instead of four
// and the last one stays empty. It cannot tell whether a text is in the right language, so the
// order en, ru, lt, de is up to whoever writes the row.
constexpr bool SpokenInEveryLanguage(const Localized& name) {
    return !name.en.empty() && !name.ru.empty() && !name.lt.empty() && !name.de.empty();
}

// A menu item has its own caption or a record that holds one, never both; a push button has
// no record; and every command is reached by a menu item or a push button.
constexpr bool CaptionsAndRecords() {
    // Each test compares two yes-or-no answers, so a row fails when it has one half of a pair
    // without the other. The first broken rule ends the check, and the assertion's message does
    // not say which row it was.
    for (const CommandInfo& c : kCommands) {
        // The name of the menu item decides which kind of row this is; the tests that follow take
        // it as given and check that the other members agree.
        const bool item = !c.menuItem.empty();
        // Without a menu item there must be a push button. A shortcut or a toolbar button alone
        // does not count as a way to reach the command.
        if (!item && c.pushButton.empty()) return false;
        // Holds in both directions: a named item must say which menu it belongs to, and a row that
        // names a menu must name its item. PasteFirst has "mnuFPaste" and Menu::First; Calculate
        // has neither.
        if (item != (c.menu != Menu::None)) return false;
        // Equality here means both or neither, and both cases are wrong. Addition has no caption
        // but a record, false == true, and passes; CopyResult has a caption and no record, true ==
        // false, and passes. With both set it would be unclear which text the item shows, and with
        // neither it would show none.
        if (item && c.caption.has_value() == !c.item.empty()) return false;
        // Only the record is ruled out for a push button. A caption is allowed, and the tape's
        // buttons, such as TapeCopy, do carry one.
        if (!item && !c.item.empty()) return false;
        // Asked of every command, menu item or push button alike, so even one with a caption of
        // its own must have its spoken names.
        if (!SpokenInEveryLanguage(c.spoken)) return false;
    }
    // A menu that opens from the bar or from a parent needs a record to show its own title. One
    // that is only popped up shows no title, so it may go without.
    for (const MenuInfo& m : kMenus)
        if (!m.popupOnly && m.item.empty()) return false;
    return true;
}

// A toolbar button has a position, a key and a picture; no two share a place or a key.
constexpr bool ToolButtons() {
    // The outer loop checks a row by itself, the inner one checks it against the others. Together
    // they give BuildToolbar and the two toolbar lookups what they take for granted.
    for (const CommandInfo& c : kCommands) {
        // From here on every toolbar member must agree with this answer, so a row cannot keep a
        // leftover position or key after its toolbar is removed.
        const bool button = c.toolbar != ToolbarId::None;
        // Places and pictures are counted from 1, so 0 means that none was given. A button with
        // position 0 would turn into index -1 in BuildToolbar, which is why such a row must not
        // compile.
        if (button != (c.toolPosition > 0) || button != !c.toolKey.empty() ||
            button != (c.picture > 0))
            return false;
        // Compares only buttons of one toolbar, because places and keys are local to it: "tbrPos"
        // stands in both NOFT and NOST, and the two are told apart by the toolbar passed to the
        // lookup. Addresses are compared to skip the row itself.
        for (const CommandInfo& d : kCommands) {
            if (&c == &d || !button || c.toolbar != d.toolbar) continue;
            // Two buttons in one place would make BuildToolbar overwrite the first with the
            // second, and two with one key would leave the later command out of CommandWithKey's
            // reach, as the lookup returns the first match.
            if (c.toolPosition == d.toolPosition || c.toolKey == d.toolKey) return false;
        }
    }
    return true;
}

// The counts come from the header and the sizes from the rows, so adding an enum value without its
// row fails here. kMenuCount includes None, which has no row, hence the + 1.
static_assert(kCommands.size() == kCommandCount && kMenus.size() + 1 == kMenuCount);
static_assert(InOrder(), "one row per command, menu and toolbar, in the order of their enums");
static_assert(ShortcutsUnique(), "two commands with one shortcut");
// The type is spelled out because the compiler cannot deduce it from a lambda or from {}; once it
// is known, the lambda, which captures nothing, converts to the function pointer Unique takes.
// This covers the keyboard table apart from the shortcuts, since a row may differ in the two:
// Russian has Ctrl+R as its shortcut but Ctrl+H as its table key.
static_assert(Unique<KeyChord>([](const CommandInfo& c) { return c.tableKey; }, {}),
              "two commands with one key in the keyboard table");
// string_view compares the characters, not the addresses, so two separate literals with the same
// text count as one name. Upper and lower case are different.
static_assert(Unique<std::string_view>([](const CommandInfo& c) { return c.menuItem; }, {}),
              "two menu items with one name");
// Menu item names and push button names are checked apart from each other, so one name used once
// in each group would pass.
static_assert(Unique<std::string_view>([](const CommandInfo& c) { return c.pushButton; }, {}),
              "two push buttons with one name");
static_assert(CaptionsAndRecords(), "a menu item without a caption, or a command nothing reaches");
static_assert(ToolButtons(), "a toolbar button without its place, key or picture, or a clash");

}  // namespace

// The spans point into the constant arrays above, so they stay valid for the whole run and callers
// own nothing. The same goes for the references from Info and for the text inside the rows, which
// consists of string literals.
std::span<const CommandInfo> Commands() { return kCommands; }
std::span<const MenuInfo> Menus() { return kMenus; }
std::span<const ToolbarInfo> Toolbars() { return kToolbars; }

// Constant time, thanks to InOrder. A value outside the enum, for example one cast from a bad
// integer, makes at() throw std::out_of_range and does not read past the table.
const CommandInfo& Info(Command c) { return kCommands.at(static_cast<std::size_t>(c)); }
// None is not a valid argument: 0 - 1 wraps round to the largest std::size_t, and at() throws for
// it as for any other number past the end.
const ToolbarInfo& Info(ToolbarId t) { return kToolbars.at(static_cast<std::size_t>(t) - 1); }

// Positions count from 1, as in the rows: 3 on LGT gives English. A separator's place and a
// position past the last button belong to no row and give nullopt, so the caller must be ready for
// no command. ToolButtons makes the first match the only one on a real toolbar.
std::optional<Command> CommandAt(ToolbarId t, int position) {
    for (const CommandInfo& c : kCommands)
        if (c.toolbar == t && c.toolPosition == position) return c.command;
    return std::nullopt;
}

// The toolbar is part of the question because keys repeat between toolbars: "tbrNeg" gives
// FirstNegative on NOFT and SecondNegative on NOST. The key must match exactly, case included, and
// an unknown one gives nullopt.
std::optional<Command> CommandWithKey(ToolbarId t, std::string_view key) {
    for (const CommandInfo& c : kCommands)
        if (c.toolbar == t && c.toolKey == key) return c.command;
    return std::nullopt;
}

// Takes a real toolbar, not None: rows without a button carry None and have no position that could
// become an index.
Toolbar BuildToolbar(ToolbarId t) {
    // The highest position, not the number of commands, sets the length, since positions may leave
    // gaps. MOT has places 1 to 4 filled and gets four buttons; NOFT has four commands but one of
    // them in place 5, so it gets at least five places.
    int count = 0;
    for (const CommandInfo& c : kCommands)
        if (c.toolbar == t) count = std::max(count, c.toolPosition);
    // Every place starts as a separator and the rows then claim theirs, so a gap in the positions
    // becomes a separator with no row written for it. To move a separator, change the positions of
    // the buttons around it.
    std::vector<ToolButton> buttons(static_cast<std::size_t>(count), ToolButton{.separator = true});
    for (const CommandInfo& c : kCommands) {
        if (c.toolbar != t) continue;
        // Replaces the whole separator, not just some of its fields. Position 1 goes to index 0,
        // and the index stays inside the vector because count is the largest position found. Key
        // and tooltip are copied into strings of the toolbar's own, so changing a button later
        // leaves the table as it was. The pressed state is only the starting one, which the table
        // gives to the choices in force at the start, such as Addition and English.
        buttons[static_cast<std::size_t>(c.toolPosition - 1)] = {
            .key = std::string(c.toolKey),
            .image = c.picture,
            .tooltip = std::string(c.toolTip),
            .pressed = c.pressedAtStart,
        };
    }
    // The vector is moved, not copied, as it is not used again here. Each call builds a fresh
    // toolbar in its starting state and keeps nothing from an earlier one.
    return Toolbar(std::move(buttons));
}

}  // namespace vendilo
