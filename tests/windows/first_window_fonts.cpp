/*
 * Opens a single window over a freshly started board and checks that its controls are drawn in the
 * bundled faces. Registered fonts stay in Qt's font database for the life of the process, so the
 * steps have a fixed order: nothing registered at first, still nothing once the board is up, and
 * the faces there after the window is shown.
 */
#include "support_windows.h"
#include "windows/program.h"
#include "windows/views/board.h"
#include "windows/views/score.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>
#include <QtTest>

#include <map>
#include <memory>

using namespace duomatch;

namespace {

// The families the windows ask for, and the bundled faces that must stand in for them.
const std::map<QString, QString> BundledFaceFor = {
    {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
    {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")},
    {QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Quicksand")},
    {QStringLiteral("Lithograph"), QStringLiteral("Quattrocento")},
};

// Walks the ids from 0 until one has no families, so it relies on ids without gaps. With nothing
// registered, id 0 already ends it and the set is empty.
QSet<QString> registeredFamilies() {
    QSet<QString> families;
    for (int id = 0;; ++id) {
        const QStringList added = QFontDatabase::applicationFontFamilies(id);
        if (added.isEmpty()) {
            return families;
        }
        families.unite(QSet<QString>(added.begin(), added.end()));
    }
}

// Score is made here because makeWindow() does not know that kind.
std::unique_ptr<QWidget> openWindow(const QString& kind, const Pictures& pictures) {
    if (kind == QLatin1String("Score")) {
        return std::make_unique<Score>();
    }
    return std::unique_ptr<QWidget>(testing::makeWindow(kind, pictures));
}

} // namespace

// The bundled faces are registered by the first window that shows them, never by the board.
// Each row must run in a program of its own, where nothing has registered them yet.
class FirstWindowFontsTest : public QObject {
    Q_OBJECT

  private slots:
    void windowOpenedFirstShowsTheBundledFaces_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("faces");
        QTest::newRow("About") << "About" << QStringList{"Liberation Sans", "Quattrocento"};
        QTest::newRow("Score") << "Score" << QStringList{"Liberation Sans"};
        QTest::newRow("Done") << "Done"
                              << QStringList{"Liberation Sans", "Quattrocento", "Comic Neue"};
        QTest::newRow("Winner") << "Winner" << QStringList{"Quicksand", "Quattrocento"};
    }

    void windowOpenedFirstShowsTheBundledFaces() {
        QFETCH(QString, kind);
        QFETCH(QStringList, faces);
        // A second row in the same process would fail here, on the fonts left by the first.
        QVERIFY2(registeredFamilies().isEmpty(), "run each row in a program of its own");
        Program program;
        program.start();
        QVERIFY(program.screen().board()->isVisible());
        QVERIFY2(registeredFamilies().isEmpty(), "the board registered the bundled faces");

        const std::unique_ptr<QWidget> window = openWindow(kind, *program.screen().pictures());
        window->show();
        // Read only after the window is shown, so that faces registered as late as that are
        // counted.
        const QSet<QString> registered = registeredFamilies();
        QSet<QString> shown;
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        // findChildren() leaves out the window itself, whose own font counts too.
        controls.append(window.get());
        for (const QWidget* control : controls) {
            const auto bundled = BundledFaceFor.find(control->font().family());
            if (bundled == BundledFaceFor.end()) {
                continue;
            }
            // The control's font holds the family asked for, while QFontInfo gives the one really
            // used: a control asking for Arial must come out as Liberation Sans.
            const QString face = QFontInfo(control->font()).family();
            QVERIFY2(face == bundled->second, qPrintable(control->objectName() + " shows " + face));
            // The system may have a face of the same name installed, which would pass the check
            // above; only a registered one is the program's own.
            QVERIFY2(registered.contains(face),
                     qPrintable(control->objectName() + " shows the system's " + face));
            shown.insert(face);
        }
        // Equal sets, so a face that is missing fails as well as one that was not expected.
        QCOMPARE(shown, QSet<QString>(faces.begin(), faces.end()));
    }
};

// The command line can name one row, as in windowOpenedFirstShowsTheBundledFaces:About, which
// gives it a process to itself.
QTEST_MAIN(FirstWindowFontsTest)
#include "first_window_fonts.moc"
