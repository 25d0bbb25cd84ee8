#include <QAction>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

#include "core/window/commands.h"
#include "ui/band_bar.h"
#include "ui/form1.h"
#include "ui/image_list.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace vendilo::ui {

namespace {

constexpr QSize kIconSize{32, 32};
constexpr QSize kButtonSize{px(585), px(570)};

struct BandLayout {
    int widthTwips;  // the last band of a bar reaches to the bar's end whatever its width
    QRect toolbar;   // Left is given within its bar; its band starts where the bands before end
    const char* background = nullptr;
};

BandLayout bandLayout(ToolbarId t) {
    switch (t) {
    case ToolbarId::MOT: return {3600, twipsRect(30, 30, 3540, 630), kCubesPicture};
    case ToolbarId::LGT: return {4695, twipsRect(3765 - 3600, 30, 3480, 630)};
    case ToolbarId::NOFT: return {4005, twipsRect(30, 30, 3945, 630)};
    case ToolbarId::NOST: return {1020, twipsRect(4170 - 4005, 30, 3075, 630)};
    case ToolbarId::None: break;
    }
    return {};
}

}  // namespace

void Form1::createBands() {
    for (const ToolbarInfo& info : Toolbars()) {
        const BandLayout layout = bandLayout(info.toolbar);
        bandBar(info.toolbar)
            ->addBand(qs(info.name), px(layout.widthTwips),
                      layout.background ? QLatin1String(layout.background) : QString());
    }
}

BandBar* Form1::bandBar(ToolbarId t) const { return Info(t).bandBar == 1 ? CBar1_ : CBar2_; }

void Form1::createToolbars() {
    for (const ToolbarInfo& info : Toolbars()) {
        auto* toolbar = new QToolBar(bandBar(info.toolbar)->band(qs(info.name)));
        toolbar->setObjectName(qs(info.name));
        toolbar->setGeometry(bandLayout(info.toolbar).toolbar);
        toolbar->setMovable(false);
        toolbar->setFloatable(false);
        toolbar->setFocusPolicy(Qt::NoFocus);
        toolbar->setIconSize(kIconSize);
        toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        toolbars_[static_cast<std::size_t>(info.toolbar)] = toolbar;
        toolbar->setContentsMargins(0, 0, 0, 0);
        toolbar->layout()->setContentsMargins(0, 0, 0, 0);
        toolbar->layout()->setSpacing(0);

        const Toolbar& buttons = std::as_const(model_).ToolbarOf(info.toolbar);
        for (int i = 1; i <= buttons.Count(); ++i) {
            const std::optional<Command> command = CommandAt(info.toolbar, i);
            if (!command) {
                toolbar->addSeparator();
                continue;
            }
            const ToolButton& button = buttons.Button(i);
            auto* action = new QAction(toolbar);
            action->setObjectName(qs(button.key));
            action->setCheckable(true);
            action->setIcon(ilMain_.icon(button.image));
            toolbar->addAction(action);
            QWidget* widget = toolbar->widgetForAction(action);
            widget->setFixedSize(kButtonSize);
            // Opaque, so the black glyphs stay readable on the cube background.
            widget->setAutoFillBackground(true);
            toolButtons_.push_back({action, widget, info.toolbar, i});
            const Command c = *command;
            connect(action, &QAction::triggered, this, [this, c] {
                model_.ClickToolButton(c);
                Refresh();
            });
        }
    }
}

void Form1::refreshToolbars() {
    const Form1Model& m = model_;
    for (ToolBinding& binding : toolButtons_) {
        const ToolButton& button = m.ToolbarOf(binding.toolbar).Button(binding.position);
        binding.action->setChecked(button.pressed);
        // On the button, not its action: any change of an action draws its button again, and a
        // language switch changes the tooltips of twelve. A changed check mark still copies the
        // action's empty tooltip onto the button, so this comes after it.
        if (binding.tooltip != button.tooltip) {
            binding.tooltip = button.tooltip;
            binding.tip = withoutMarkers(qs(button.tooltip));
        }
        if (binding.button->toolTip() != binding.tip) binding.button->setToolTip(binding.tip);
    }
}

}  // namespace vendilo::ui
