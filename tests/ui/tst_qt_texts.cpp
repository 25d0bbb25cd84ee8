// Qt's own texts follow the language in force: the fields' context menu and the names of keys in
// the menus come from Qt's translation of the chosen language, switched with it at run time, and
// stay Qt's English where it has none.

#include <QMenu>

#include "window_fixture.h"

using vendilo::Field;
using vendilo::test::FormFixture;

class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<FormFixture>(); }
    void cleanup() { f.reset(); }

    void contextMenuFollowsTheLanguage_data();
    void contextMenuFollowsTheLanguage();

private:
    std::unique_ptr<FormFixture> f;
};

void QtTextsTest::contextMenuFollowsTheLanguage_data() {
    QTest::addColumn<QStringList>("chosen");  // language items, in the order chosen
    QTest::addColumn<QStringList>("menu");    // Cut, Copy, Paste, Select All
    QTest::addColumn<QString>("ctrlA");       // how the menus name the key Ctrl+A
    const QStringList english{QStringLiteral("Cu&t"), QStringLiteral("&Copy"),
                              QStringLiteral("&Paste"), QStringLiteral("Select All")};
    const QStringList german{QStringLiteral("&Ausschneiden"), QStringLiteral("&Kopieren"),
                             QStringLiteral("Einf&ügen"), QStringLiteral("Alles auswählen")};
    const QStringList russian{QStringLiteral("&Вырезать"), QStringLiteral("&Копировать"),
                              QStringLiteral("В&ставить"), QStringLiteral("Выделить всё")};
    const auto items = [](const char* names) {
        return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    QTest::newRow("at start") << items("") << english << "Ctrl+A";
    QTest::newRow("German") << items("mnuDE") << german << "Strg+A";
    QTest::newRow("Russian") << items("mnuRu") << russian << "Ctrl+A";
    QTest::newRow("Russian after German") << items("mnuDE mnuRu") << russian << "Ctrl+A";
    QTest::newRow("English after German") << items("mnuRu mnuDE mnuEn") << english << "Ctrl+A";
    // Qt has no translation of its own texts into Lithuanian.
    QTest::newRow("Lithuanian after German") << items("mnuDE mnuLt") << english << "Ctrl+A";
}

void QtTextsTest::contextMenuFollowsTheLanguage() {
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, menu);
    QFETCH(QString, ctrlA);
    for (const QString& item : chosen) f->action(item)->trigger();

    std::unique_ptr<QMenu> context(f->field(Field::txt1U)->createStandardContextMenu());
    QStringList shown;
    for (const QAction* action : context->actions())
        if (!action->isSeparator()) shown << action->text().section(QLatin1Char('\t'), 0, 0);
    for (const QString& text : menu)
        QVERIFY2(shown.contains(text), qPrintable(shown.join(QLatin1String(" | "))));
    QCOMPARE(f->action(QStringLiteral("mnuMOA"))->shortcut().toString(QKeySequence::NativeText),
             ctrlA);
}

QTEST_MAIN(QtTextsTest)
#include "tst_qt_texts.moc"
