/*
 * Builds the main window's fixed layout of widgets and connects them to the calculator model.
 * createControls makes the bars and frames first, then has the other methods fill them, and sets
 * the focus order once every widget in it exists. User actions go from a widget's signal or taker
 * function into model_, and the window is then redrawn by Refresh where the model may have
 * changed. The member arrays filled here are shared by later steps, so the order of creation
 * matters. Widgets are owned by their Qt parents, and the members only point at them.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "core/window/commands.h"
#include "ui/band_bar.h"
#include "ui/caption_frame.h"
#include "ui/form1.h"
#include "ui/fraction_bar.h"
#include "ui/language_text.h"
#include "ui/minus_bar.h"
#include "ui/number_field.h"
#include "ui/push_button.h"
#include "ui/qt_text.h"
#include "ui/status_bar.h"
#include "ui/twips.h"

namespace vendilo::ui {

using vendilo::Field;

namespace {

CaptionFrame* createFrame(QWidget* parent, int index, QRect geometry) {
    auto* frame = new CaptionFrame(parent);
    frame->setObjectName(QStringLiteral("fraAll_%1").arg(index));
    frame->setGeometry(geometry);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setAttribute(Qt::WA_NoMousePropagation);  // a press on a frame is the frame's
    return frame;
}

MinusBar* createMinusBar(QWidget* frame, const char* name, QRect geometry) {
    auto* bar = new MinusBar(frame);
    bar->setObjectName(QLatin1String(name));
    bar->setGeometry(geometry);
    return bar;
}

// Takes plain twips and converts them itself, unlike its siblings, which get a finished rectangle.
// The bar is centred on y: with a thickness of 6 its top edge lies 3 pixels above px(y).
FractionBar* createFractionBar(QWidget* frame, const char* name, int x1, int x2, int y) {
    auto* bar = new FractionBar(frame);
    bar->setObjectName(QLatin1String(name));
    bar->place(px(x1), px(x2), px(y));
    return bar;
}

QLabel* createResultLabel(QWidget* frame, const char* name, QRect geometry) {
    auto* label = new ResultLabel(frame);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    // A child label does not paint its own background unless this is set, so the white Window
    // colour below would not show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Without this, a mouse press the label ignores would travel on to the frame and be handled
    // there as well.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

QPushButton* createButton(QWidget* parent, const QString& name, QRect geometry) {
    auto* button = new PushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Which button is the default is settled by createButtons and moveDefaultButton, so no button
    // may claim the role by itself.
    button->setAutoDefault(false);
    button->setAttribute(Qt::WA_NoMousePropagation);  // it ignores the right button but keeps it
    return button;
}

}  // namespace

// The order of the calls is binding. createBands needs both bars, createToolbars looks up the
// bands by name, createFields and createResultPanel need the frames, and createButtons connects to
// the fields already stored in fields_.
void Form1::createControls() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    // All children are placed by absolute geometry with no layout to move them, so the client area
    // has a fixed size.
    client_->setFixedSize(kClientSize);
    setCentralWidget(client_);

    CBar1_ = new BandBar(client_);
    CBar1_->setObjectName(QStringLiteral("CBar1"));
    CBar1_->setGeometry(twipsRect(0, 0, 7335, 690));
    speak(CBar1_, Spoken::UpperBands);

    CBar2_ = new BandBar(client_);
    CBar2_->setObjectName(QStringLiteral("CBar2"));
    CBar2_->setGeometry(twipsRect(0, 720, 7335, 690));
    speak(CBar2_, Spoken::LowerBands);
    createBands();

    // Frames 1 and 2 hold the operands and frame 0 the result. The later methods pick their
    // parents by these indexes.
    fraAll_[1] = createFrame(client_, 1, twipsRect(0, 1440, 3255, 2535));
    fraAll_[2] = createFrame(client_, 2, twipsRect(4080, 1440, 3255, 2535));
    fraAll_[0] = createFrame(client_, 0, twipsRect(0, 4080, 7335, 1455));
    // A frame is heard by its caption; the description says whose numbers it holds.
    speak(fraAll_[0], Spoken::ResultFrame, Describes);
    speak(fraAll_[1], Spoken::FirstFrame, Describes);
    speak(fraAll_[2], Spoken::SecondFrame, Describes);

    createFields();
    createResultPanel();
    createButtons();
    createToolbars();

    SBar1_ = new StatusBar(client_);
    SBar1_->setObjectName(QStringLiteral("SBar1"));
    SBar1_->setGeometry(twipsRect(0, 5550, 7335, 375));
    speak(SBar1_, Spoken::StatusBar);
    // Empty while Num Lock is off, so a reader needs to hear what the panel is for.
    speak(SBar1_->panel(2), Spoken::NumLockPanel, Describes);
    // The Num Lock panel is number 2 in the status bar but index 1 in the model's Panels.
    SBar1_->setNumLockStartText(qs(model_.Window().Panels[1].text));

    Lint_ = new QTimer(this);
    Lint_->setObjectName(QStringLiteral("Lint"));
    // Only the interval is set here; creating the controls does not start the timer.
    Lint_->setInterval(vendilo::kLintIntervalMs);
    connect(Lint_, &QTimer::timeout, this, [this] {
        model_.Lint_Timer();
        Refresh();
    });

    // Comes last because it links fields and buttons that the calls above create.
    setFocusOrder();
}

// Creates the six number fields from one table and gives each the same set of connections.
// Geometry is relative to the frame, so both operands use the same rectangles: txt1F and txt2F
// both stand at 840, 540.
void Form1::createFields() {
    struct Row {
        Field field;
        int frame;
        const char* name;
        QRect geometry;
        Spoken what;
    };
    const Row rows[] = {
        {Field::txt1F, 1, "txt1F", twipsRect(840, 540, 1095, 495), Spoken::FirstWhole},
        {Field::txt1U, 1, "txt1U", twipsRect(2040, 240, 1095, 495), Spoken::FirstNumerator},
        {Field::txt1D, 1, "txt1D", twipsRect(2040, 840, 1095, 495), Spoken::FirstDenominator},
        {Field::txt2F, 2, "txt2F", twipsRect(840, 540, 1095, 495), Spoken::SecondWhole},
        {Field::txt2U, 2, "txt2U", twipsRect(2040, 240, 1095, 495), Spoken::SecondNumerator},
        {Field::txt2D, 2, "txt2D", twipsRect(2040, 840, 1095, 495), Spoken::SecondDenominator},
    };
    for (const Row& row : rows) {
        auto* field = new NumberField(fraAll_[static_cast<std::size_t>(row.frame)]);
        field->setObjectName(QLatin1String(row.name));
        field->setGeometry(row.geometry);
        speak(field, row.what);
        // The slot comes from the enum value and not from the row's position, so the rows can be
        // reordered freely.
        fields_[static_cast<std::size_t>(row.field)] = field;
        // The lambdas outlive the local table, so they capture this copy and not a reference to
        // the row.
        const Field f = row.field;
        // textChanged also comes when code sets the text, unless signals are blocked, so
        // fieldEdited cannot take it as proof that the user typed.
        connect(field, &QPlainTextEdit::textChanged, this, [this, f] { fieldEdited(f); });
        connect(field, &NumberField::focusReceived, this, [this, f] { fieldFocused(f); });
        // The start text fills the field: a caret beside it could type nothing, so a click
        // selects it to be typed over, as a visit does.
        connect(field, &NumberField::clickedInPlace, this, [this, f] {
            if (model_.Calculator().HoldsStartText(f))
                fieldFocused(f);
            else
                model_.Text_CaretPlaced(f);
        });
        connect(field, &NumberField::caretPlaced, this, [this, f] { model_.Text_CaretPlaced(f); });
        field->setCharacterTaker([this, f](const QString& typed, vendilo::FieldSelection at) {
            // Counts whole code points, not UTF-16 units: a character outside the basic plane is
            // two QChars but one code, and so still goes to Text_KeyPress.
            const QList<uint> codes = typed.toUcs4();
            // A key that types several characters at once is taken as a paste of them.
            const vendilo::KeyVerdict verdict = codes.size() == 1
                                                    ? model_.Text_KeyPress(f, codes.front(), at)
                                                    : model_.Text_Paste(f, utf8(typed), at);
            // Any other verdict skips the redraw, and the field gets the verdict either way.
            if (verdict == vendilo::KeyVerdict::Taken) Refresh();
            return verdict;
        });
        // Pasted text goes to Text_Paste whatever its length, so a single pasted character is not
        // treated as a key press.
        field->setPasteTaker([this, f](const QString& text, vendilo::FieldSelection at) {
            const vendilo::KeyVerdict verdict = model_.Text_Paste(f, utf8(text), at);
            if (verdict == vendilo::KeyVerdict::Taken) Refresh();
            return verdict;
        });
    }

    // The bar lies in the gap between the fields: the numerator ends at 240 + 495 = 735 twips, the
    // denominator starts at 840, and y is 780.
    speak(createFractionBar(fraAll_[1], "Line1", 2040, 3120, 780), Spoken::FirstFractionBar);
    speak(createFractionBar(fraAll_[2], "Line2", 2040, 3120, 780), Spoken::SecondFractionBar);
    // The minus bars are kept in members, while the fraction bars are left to their frames and
    // reached again only through controlNames_.
    S1_ = createMinusBar(fraAll_[1], "S1", twipsRect(120, 720, 615, 135));
    S2_ = createMinusBar(fraAll_[2], "S2", twipsRect(120, 720, 615, 135));
    speak(S1_, Spoken::FirstMinus);
    speak(S2_, Spoken::SecondMinus);
}

void Form1::createResultPanel() {
    CaptionFrame* frame = fraAll_[0];
    lblRF_ = createResultLabel(frame, "lblRF", twipsRect(840, 480, 1575, 495));
    lblRU_ = createResultLabel(frame, "lblRU", twipsRect(2520, 180, 1575, 495));
    lblRD_ = createResultLabel(frame, "lblRD", twipsRect(2520, 840, 1575, 495));
    // A result label keeps the number it shows as its name; the description says what it is.
    speak(lblRF_, Spoken::ResultWhole, Describes);
    speak(lblRU_, Spoken::ResultNumerator, Describes);
    speak(lblRD_, Spoken::ResultDenominator, Describes);
    // Here the numerator ends at 180 + 495 = 675 and the denominator starts at 840, so the bar
    // sits at 735.
    speak(createFractionBar(frame, "Line3", 2520, 4080, 735), Spoken::ResultFractionBar);
    SR_ = createMinusBar(frame, "SR", twipsRect(120, 660, 615, 135));
    speak(SR_, Spoken::ResultMinus);
}

// Creates the seven push buttons from a table whose rows also name the member each button is
// stored in. A click runs the row's command on the model and then refreshes the window.
void Form1::createButtons() {
    struct Row {
        Command command;
        QPushButton** button;
        QWidget* parent;
        QRect geometry;
    };
    // CmdCalculate belongs to the client area because it stands between the frames: the first ends
    // at 3255 twips, the button spans 3360 to 3975, and the second frame starts at 4080.
    const Row rows[] = {
        {Command::FirstReduce, &Cmd1_[0], fraAll_[1], twipsRect(120, 1440, 3015, 495)},
        {Command::FirstConvert, &Cmd1_[1], fraAll_[1], twipsRect(120, 1920, 3015, 495)},
        {Command::SecondReduce, &Cmd2_[0], fraAll_[2], twipsRect(120, 1440, 3015, 495)},
        {Command::SecondConvert, &Cmd2_[1], fraAll_[2], twipsRect(120, 1920, 3015, 495)},
        {Command::ResultReduce, &cmdR_[0], fraAll_[0], twipsRect(4200, 200, 3015, 575)},
        {Command::ResultConvert, &cmdR_[1], fraAll_[0], twipsRect(4200, 750, 3015, 575)},
        {Command::Calculate, &CmdCalculate_, client_, twipsRect(3360, 2340, 615, 615)},
    };
    for (const Row& row : rows) {
        const CommandInfo& info = Info(row.command);
        QPushButton* button = createButton(row.parent, qs(info.pushButton), row.geometry);
        commandNames_.emplace_back(button, row.command);
        const Command c = row.command;
        connect(button, &QPushButton::clicked, this, [this, c] {
            model_.Run(c);
            Refresh();
        });
        *row.button = button;
    }
    CmdCalculate_->setIconSize(QSize(32, 32));
    // Sets the starting state; from the first focus change on, moveDefaultButton decides.
    CmdCalculate_->setDefault(true);
    // A main window has no default-button routing of its own: Enter in a field presses it here.
    for (NumberField* field : fields_)
        connect(field, &NumberField::enterPressed, CmdCalculate_, &QPushButton::click);
    // While a push button holds the focus it is the default button, so Enter presses it; with
    // the focus anywhere else CmdCalculate is.
    followFocus_ = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { moveDefaultButton(now); });
}

// Makes exactly one of the seven buttons the default. The focus pointer is only compared, so null,
// which Qt sends when no widget has the focus, simply selects CmdCalculate.
void Form1::moveDefaultButton(QWidget* focus) {
    const std::array<QPushButton*, 7> buttons{Cmd1_[0], Cmd1_[1], Cmd2_[0],     Cmd2_[1],
                                              cmdR_[0], cmdR_[1], CmdCalculate_};
    QPushButton* chosen = CmdCalculate_;
    for (QPushButton* button : buttons)
        if (button == focus) chosen = button;
    // Outside a dialog Qt does not clear the previous default button, so each one is set or
    // cleared explicitly.
    for (QPushButton* button : buttons) button->setDefault(button == chosen);
}

// Only records the widget with its text and whether that text is a description or a name; nothing
// is set on the widget here. A second call for the same widget adds another entry.
void Form1::speak(QWidget* widget, Spoken what, Role role) {
    controlNames_.push_back({widget, what, role == Describes});
}

// Chains thirteen widgets for the Tab key. The second operand runs denominator, numerator, whole,
// the reverse of the first, so the order cannot be derived from the Field values.
void Form1::setFocusOrder() {
    QWidget* order[] = {
        Cmd1_[0],
        Cmd1_[1],
        Cmd2_[0],
        Cmd2_[1],
        field(Field::txt1F),
        field(Field::txt1U),
        field(Field::txt1D),
        field(Field::txt2D),
        field(Field::txt2U),
        field(Field::txt2F),
        cmdR_[0],
        cmdR_[1],
        CmdCalculate_,
    };
    // Each call puts the second widget right after the first, so the pairs must run from front to
    // back. Stopping at i + 1 gives twelve links for thirteen widgets.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

}  // namespace vendilo::ui
