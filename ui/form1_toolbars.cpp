#include <QAction>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

#include "ui/band_bar.h"
#include "ui/form1.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace vendilo::ui {

namespace {

constexpr QSize kIconSize{32, 32};
constexpr QSize kButtonSize{px(585), px(570)};

// What each button does, in plain words for screen readers; the tooltips are the model's.
QString spokenName(const char* toolbar, std::string_view key) {
    static const QHash<QString, QString> names{
        {QStringLiteral("MOT/tbrMOA"), QStringLiteral("Addition")},
        {QStringLiteral("MOT/tbrMOS"), QStringLiteral("Subtraction")},
        {QStringLiteral("MOT/tbrMOM"), QStringLiteral("Multiplication")},
        {QStringLiteral("MOT/tbrMOD"), QStringLiteral("Division")},
        {QStringLiteral("LGT/De"), QStringLiteral("German")},
        {QStringLiteral("LGT/Ru"), QStringLiteral("Russian")},
        {QStringLiteral("LGT/En"), QStringLiteral("English")},
        {QStringLiteral("LGT/Lt"), QStringLiteral("Lithuanian")},
        {QStringLiteral("NOFT/tbrPos"), QStringLiteral("First number positive")},
        {QStringLiteral("NOFT/tbrNeg"), QStringLiteral("First number negative")},
        {QStringLiteral("NOFT/tbrFra"), QStringLiteral("First number in fraction form")},
        {QStringLiteral("NOFT/tbrCom"), QStringLiteral("First number in compound form")},
        {QStringLiteral("NOST/tbrPos"), QStringLiteral("Second number positive")},
        {QStringLiteral("NOST/tbrNeg"), QStringLiteral("Second number negative")},
        {QStringLiteral("NOST/tbrFra"), QStringLiteral("Second number in fraction form")},
        {QStringLiteral("NOST/tbrCom"), QStringLiteral("Second number in compound form")},
    };
    return names.value(QLatin1String(toolbar) + QLatin1Char('/') + qs(key));
}

}  // namespace

void Form1::createToolbars() {
    using Model = vendilo::Form1Model;
    struct Row {
        BandBar* bar;
        const char* name;
        QRect geometry;  // within its band
        vendilo::Toolbar& buttons;
        void (Model::*click)(std::string_view);
        const char* what;
    };
    // Each toolbar's Left is given within its bar; its band starts where the bands before end.
    const Row rows[] = {
        {CBar1_, "MOT", twipsRect(30, 30, 3540, 630), model_.win.MOT, &Model::MOT_ButtonClick,
         "Math operations"},
        {CBar1_, "LGT", twipsRect(3765 - 3600, 30, 3480, 630), model_.win.LGT,
         &Model::LGT_ButtonClick, "Languages"},
        {CBar2_, "NOFT", twipsRect(30, 30, 3945, 630), model_.calc.NOFT, &Model::NOFT_ButtonClick,
         "First number options"},
        {CBar2_, "NOST", twipsRect(4170 - 4005, 30, 3075, 630), model_.calc.NOST,
         &Model::NOST_ButtonClick, "Second number options"},
    };
    for (const Row& row : rows) {
        auto* toolbar = new QToolBar(row.bar->band(QLatin1String(row.name)));
        toolbar->setObjectName(QLatin1String(row.name));
        toolbar->setGeometry(row.geometry);
        toolbar->setMovable(false);
        toolbar->setFloatable(false);
        toolbar->setFocusPolicy(Qt::NoFocus);
        toolbar->setIconSize(kIconSize);
        toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        toolbar->setAccessibleName(QLatin1String(row.what));
        toolbar->setContentsMargins(0, 0, 0, 0);
        toolbar->layout()->setContentsMargins(0, 0, 0, 0);
        toolbar->layout()->setSpacing(0);

        vendilo::Toolbar& buttons = row.buttons;
        for (int i = 1; i <= buttons.Count(); ++i) {
            const vendilo::ToolButton& button = buttons.Button(i);
            if (button.separator) {
                toolbar->addSeparator();
                continue;
            }
            auto* action = new QAction(toolbar);
            action->setObjectName(qs(button.key));
            action->setText(spokenName(row.name, button.key));
            action->setCheckable(true);
            action->setIcon(ilMain_.icon(button.image));
            toolbar->addAction(action);
            if (QWidget* widget = toolbar->widgetForAction(action)) {
                widget->setFixedSize(kButtonSize);
                // Opaque, so the black glyphs stay readable on the cube background.
                widget->setAutoFillBackground(true);
            }
            toolButtons_.push_back({action, &buttons, i});

            const std::string key = button.key;
            const auto click = row.click;
            vendilo::Toolbar* model = &buttons;
            connect(action, &QAction::triggered, this, [this, model, key, click] {
                model->PressKey(key);
                (model_.*click)(key);
                Refresh();
            });
        }
    }
}

void Form1::refreshToolbars() {
    for (const ToolBinding& binding : toolButtons_) {
        const vendilo::ToolButton& button = binding.bar->Button(binding.index);
        binding.action->setToolTip(qs(button.tooltip));
        binding.action->setChecked(button.pressed);
    }
}

}  // namespace vendilo::ui
