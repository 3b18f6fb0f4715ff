// The board paints on the program's own thread, the whole of it or the places of a few cards, at
// the scales it has drawings for: the painter would otherwise hand large blends to a pool of
// helper threads, each of which keeps memory of its own for the rest of the program's life. A
// program of its own, so that nothing else has started the pool's threads before. And painted
// band by band, a part of it shows what the whole board shows there, at any scale.

#include "windows/views/board.h"
#include "windows/views/card_box.h"
#include "windows/views/pictures.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace duomatch;

namespace {

// The names of the process's threads, as the system gives them.
QStringList threadNames() {
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly)) {
            names.append(QString::fromUtf8(name.readAll()).trimmed());
        }
    }
    return names;
}

// The board's inside as a screen with that many device pixels to a logical pixel shows the
// region of it, the rest left black.
QImage shownAt(QWidget* area, qreal ratio, const QRegion& exposed) {
    QImage shown(area->size() * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::black);
    // Rendered where the region lies: render() would move its top-left corner to the target's.
    area->render(&shown, exposed.boundingRect().topLeft(), exposed);
    return shown;
}

// Two cards side by side and one below, as the end of a turn repaints them.
QRegion threeCards(const Board& board) {
    return QRegion(board.CardSlot[0]->geometry()) + QRegion(board.CardSlot[2]->geometry()) +
           QRegion(board.CardSlot[9]->geometry());
}

} // namespace

class BoardPaintingTest : public QObject {
    Q_OBJECT

  private slots:
    // First, while no test has scaled a picture: scaling one to a ratio between drawings uses
    // the helper threads once.
    void boardIsPaintedOnTheProgramsOwnThread_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("wholeBoard");
        for (const qreal ratio : {1.0, 2.0, 3.0}) {
            QTest::addRow("whole board, scale %g", ratio) << ratio << true;
            QTest::addRow("three cards, scale %g", ratio) << ratio << false;
        }
    }

    void boardIsPaintedOnTheProgramsOwnThread() {
        QFETCH(qreal, ratio);
        QFETCH(bool, wholeBoard);
        const Pictures pictures;
        const Board board(pictures);
        QWidget* area = board.centralWidget();
        shownAt(area, ratio, wholeBoard ? QRegion(area->rect()) : threeCards(board));
        QVERIFY2(!threadNames().contains(QStringLiteral("Thread (pooled)")),
                 qPrintable(threadNames().join(QStringLiteral(", "))));
    }

    void aRepaintedPartShowsWhatTheWholeBoardShows_data() {
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
            QTest::addRow("scale %g", ratio) << ratio;
        }
    }

    void aRepaintedPartShowsWhatTheWholeBoardShows() {
        QFETCH(qreal, ratio);
        const Pictures pictures;
        const Board board(pictures);
        QWidget* area = board.centralWidget();
        const QRegion cards = threeCards(board);
        const QImage shown = shownAt(area, ratio, cards);
        const QImage whole = shownAt(area, ratio, area->rect());
        for (const QRect& card : cards) {
            const QRect pixels(card.topLeft() * ratio, card.size() * ratio);
            QCOMPARE(shown.copy(pixels), whole.copy(pixels));
        }
    }
};

QTEST_MAIN(BoardPaintingTest)
#include "board_painting.moc"
