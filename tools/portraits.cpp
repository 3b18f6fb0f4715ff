/*
 * Paints a villager's head and shoulders on a 60 by 60 image and holds the list of villagers to
 * paint. drawPortrait makes a short-lived Portrait, whose constructor turns the head's shape into
 * a few measures; render then opens a painter on a new image and paints the features from back to
 * front. Later features cover earlier ones, so the order of calls in render is part of the
 * picture. The drawing methods share those measures and the painter behind p_, which is set just
 * while render runs. Many shapes are built on one side and reflected about Cx.
 */
#include "portraits.h"

#include "drawing.h"

#include <QTransform>

#include <cmath>

namespace art {

namespace {

constexpr qreal Pi = 3.14159265358979323846;
// Changing this alone does not scale the drawing: the card's edge is also written as a plain 60 in
// many paths below.
constexpr int Size = 60;
// Half of Size. Reflection maps x to 2 * Cx - x, so faces stay centred as long as the two agree.
constexpr qreal Cx = 30;

// Moves each channel from a towards b by the share t: 0 gives a, 1 gives b. t should lie between 0
// and 1, since a value outside can push a channel out of range. The result is opaque whatever the
// alpha of a and b.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// t is the share of black: the default of 0.25 keeps three quarters of each channel.
QColor darker(QRgb colour, qreal t = 0.25) {
    return mix(QColor(colour), QColor(Qt::black), t);
}

// t is the share of the way to white: with 0.35 a channel at 0.4 rises to 0.4 + 0.6 * 0.35 = 0.61.
QColor lighter(QRgb colour, qreal t = 0.35) {
    return mix(QColor(colour), QColor(Qt::white), t);
}

const QColor White(0xff, 0xff, 0xff);
const QColor MouthRed(0x8e, 0x1f, 0x2a);
const QColor Tongue(0xf0, 0x7a, 0x86);
const QColor Gold(0xf2, 0xb8, 0x22);
const QColor Cheek(0xf2, 0x8f, 0x8f);

QPainterPath mirrored(const QPainterPath& path) {
    // The matrix maps x to 60 - x and leaves y alone, so a point at 10 lands on 50.
    return QTransform(-1, 0, 0, 1, 2 * Cx, 0).map(path);
}

QPainterPath symmetric(const QPainterPath& half) {
    // The union merges the halves where they overlap, so no outline runs down the middle. It
    // treats paths as filled areas and closes open ones, which is why some open lines below are
    // stroked twice, once through mirrored, instead.
    return half.united(mirrored(half));
}

QPainterPath rectPath(qreal x, qreal y, qreal w, qreal h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// Walks round 2 * points corners that alternate between the outer and the inner radius.
QPainterPath star(qreal cx, qreal cy, qreal outer, qreal inner, int points = 5) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // Starting at -Pi / 2 puts the first tip straight up, as y grows downwards. With five
        // points the step is 36 degrees.
        const qreal angle = -Pi / 2 + i * Pi / points;
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF point(cx + r * std::cos(angle), cy + r * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// Draws one villager. The head's size and place follow from its shape, and every feature is
// placed relative to the head so any combination of fields lines up.
class Portrait {
  public:
    // The character is kept by reference and must outlive this object. A new head shape needs its
    // own case here: the measures would otherwise stay 0, and grownHead divides by them.
    explicit Portrait(const Character& character) : c_(character) {
        switch (c_.head) {
        case Head::Round:
            // This puts the top of the head at 15.5, the chin at 42.5, the eyes at 29.5 and the
            // mouth at about 36.8.
            setHead(13, 13.5, 29);
            break;
        case Head::Oval:
            setHead(11.5, 14.5, 29);
            break;
        case Head::Long:
            setHead(10.5, 15.5, 29);
            break;
        case Head::Square:
            // The same measures as the round head; the two differ in headPath.
            setHead(13, 13.5, 29);
            break;
        case Head::WideJaw:
            setHead(14, 13.5, 30);
            break;
        case Head::Chubby:
            setHead(15.5, 13, 30.5);
            break;
        case Head::Pointed:
            setHead(12, 14.5, 29);
            break;
        }
    }

    // Paints from back to front. The drawing methods reach the painter through p_, so they can be
    // called just between its setting and its clearing here.
    QImage render() {
        QImage image(Size, Size, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the ground has to be filled before anything is
        // painted.
        image.fill(PortraitGround);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        p_ = &painter;

        if (has(Wings)) {
            drawWings();
        }
        // Hair, body and the back of the hat come before the head, which then covers their inner
        // parts.
        drawHairBack();
        drawBody();
        drawHatBack();
        // Ears go under the head so that its outline hides their roots.
        drawEars();
        fillOutlined(*p_, headPath(), c_.skin);
        drawCheeks();
        drawEyes();
        drawBrows();
        // The beard lies under nose and mouth, while the moustache comes after the mouth and may
        // overlap the upper lip.
        drawBeard();
        drawNose();
        drawMouth();
        drawMoustache();
        drawHairFront();
        // Hats follow the front hair and cover it, which is why drawHairFront need not know how a
        // hat is shaped.
        drawHatFront();
        drawExtras();
        // Painting is finished before the image is returned, and p_ is cleared because the painter
        // it points to dies with this call.
        painter.end();
        p_ = nullptr;
        return image;
    }

  private:
    // Takes half the width, half the height and the centre's y, and derives the features as
    // fractions of them. Nose and mouth lie below the centre by 0.3 and 0.58 of the half height,
    // so they move down on a longer face.
    void setHead(qreal hw, qreal hh, qreal hy) {
        hw_ = hw;
        hh_ = hh;
        hy_ = hy;
        eyeY_ = hy + 0.5;
        eyeDx_ = hw * 0.42;
        noseY_ = hy + hh * 0.3;
        mouthY_ = hy + hh * 0.58;
    }

    qreal top() const { return hy_ - hh_; }
    qreal chin() const { return hy_ + hh_; }
    // extras holds several flags joined with |, so one bit is tested and the others are ignored.
    bool has(Extra extra) const { return (c_.extras & extra) != 0; }
    // drawHairBack asks this to leave out hair that would stick out behind these hats. The front
    // hair is still painted, and the hat goes over it.
    bool hatHidesHair() const {
        return c_.hat == Hat::Hood || c_.hat == Hat::Wimple || c_.hat == Hat::Helmet;
    }

    QPainterPath headPath() const {
        QPainterPath path;
        const qreal l = Cx - hw_;
        const qreal r = Cx + hw_;
        switch (c_.head) {
        case Head::Square:
            path.addRoundedRect(QRectF(l, top(), 2 * hw_, 2 * hh_), 7, 8);
            break;
        case Head::WideJaw:
            // Runs clockwise from the top. The sides meet below the centre, at 0.15 of the half
            // height, and the control points at r + 0.6 and l - 0.6 push the jaw out beyond them.
            path.moveTo(Cx, top());
            path.cubicTo(Cx + 0.75 * hw_, top(), r - 1.5, hy_ - 0.55 * hh_, r, hy_ + 0.15 * hh_);
            path.cubicTo(r + 0.6, hy_ + 0.85 * hh_, Cx + 0.6 * hw_, chin(), Cx, chin());
            path.cubicTo(Cx - 0.6 * hw_, chin(), l - 0.6, hy_ + 0.85 * hh_, l, hy_ + 0.15 * hh_);
            path.cubicTo(l + 1.5, hy_ - 0.55 * hh_, Cx - 0.75 * hw_, top(), Cx, top());
            break;
        case Head::Pointed:
            path.moveTo(l, hy_);
            // The sweep of -180 goes clockwise from the left over the top to the right. The arc's
            // box is 1.8 half heights tall, so its ends lie 0.1 half heights above the centre, and
            // arcTo joins the starting point to them with a short straight line.
            path.arcTo(QRectF(l, top(), 2 * hw_, 1.8 * hh_), 180, -180);
            path.cubicTo(r, hy_ + 0.55 * hh_, Cx + 0.35 * hw_, chin() - 1, Cx, chin());
            path.cubicTo(Cx - 0.35 * hw_, chin() - 1, l, hy_ + 0.55 * hh_, l, hy_);
            break;
        default:
            // Round, oval, long and chubby heads are ellipses that differ just in the measures set
            // by the constructor.
            path.addEllipse(QPointF(Cx, hy_), hw_, hh_);
            break;
        }
        path.closeSubpath();
        return path;
    }

    // The head blown up about its centre; hair, hoods and beards are cut from it so they follow
    // the head's own shape.
    QPainterPath grownHead(qreal dx, qreal dy, qreal shiftY = 0) const {
        QTransform grow;
        // Qt applies the step named last first: the centre moves to the origin, the outline is
        // scaled there, and it moves back with the shift added. On a round head dy = 5 scales by
        // 18.5 / 13.5, which takes the chin from 42.5 to 47.5.
        grow.translate(Cx, hy_ + shiftY);
        grow.scale((hw_ + dx) / hw_, (hh_ + dy) / hh_);
        grow.translate(-Cx, -hy_);
        return grow.map(headPath());
    }

    // Wings have fixed places on the card because the shoulders they grow from don't move with the
    // head. The lower pair is painted first and the upper pair overlaps it.
    void drawWings() {
        QPainterPath wing;
        wing.moveTo(Cx - 9, 50);
        wing.cubicTo(Cx - 20, 46, Cx - 30, 30, Cx - 27, 17);
        wing.cubicTo(Cx - 20, 20, Cx - 13, 34, Cx - 9, 50);
        QPainterPath lower;
        lower.moveTo(Cx - 9, 52);
        lower.cubicTo(Cx - 20, 54, Cx - 29, 50, Cx - 28, 42);
        lower.cubicTo(Cx - 20, 40, Cx - 13, 46, Cx - 9, 52);
        const QColor fill(0xbf, 0xf0, 0xf4);
        fillOutlined(*p_, symmetric(lower), fill, 1.2);
        fillOutlined(*p_, symmetric(wing), fill, 1.2);
        QPainterPath vein;
        vein.moveTo(Cx - 11, 46);
        vein.quadTo(Cx - 19, 36, Cx - 24, 22);
        strokeLine(*p_, vein, White, 1.2);
        // The vein is an open curve, so its reflection is stroked by itself; symmetric would close
        // it into an area.
        strokeLine(*p_, mirrored(vein), White, 1.2);
    }

    void drawHairBack() {
        if (hatHidesHair()) {
            return;
        }
        const QColor hair(c_.hairColour);
        switch (c_.hair) {
        case Hair::Long: {
            QPainterPath back;
            // The hair runs from 1.5 above the head to 8.5 below the chin. The corner radius is
            // just short of half the width, so the top is nearly a half circle.
            back.addRoundedRect(
                QRectF(Cx - hw_ - 3.5, top() - 1.5, 2 * hw_ + 7, chin() - top() + 10), hw_ + 3,
                hw_ + 3);
            fillOutlined(*p_, back, hair);
            break;
        }
        case Hair::Wild: {
            QPainterPath back;
            back.moveTo(Cx, top() - 2);
            back.cubicTo(Cx + hw_ + 6, top() - 2, Cx + hw_ + 5, hy_, Cx + hw_ + 7, chin() + 7);
            // The zigzag along the bottom is written out for both sides, and its right and left
            // halves must be changed together.
            back.lineTo(Cx + hw_ + 2, chin() + 3);
            back.lineTo(Cx + hw_ + 1, chin() + 9);
            back.lineTo(Cx + hw_ - 3, chin() + 2);
            back.lineTo(Cx - hw_ + 3, chin() + 2);
            back.lineTo(Cx - hw_ - 1, chin() + 9);
            back.lineTo(Cx - hw_ - 2, chin() + 3);
            back.lineTo(Cx - hw_ - 7, chin() + 7);
            back.cubicTo(Cx - hw_ - 5, hy_, Cx - hw_ - 6, top() - 2, Cx, top() - 2);
            fillOutlined(*p_, back, hair);
            break;
        }
        case Hair::Curly: {
            QPainterPath puff;
            for (int i = 0; i <= 10; ++i) {
                // Eleven puffs go from 1.1 Pi to -0.1 Pi, that is from just below the middle on
                // the left, over the top, to just below it on the right.
                const qreal angle = Pi * (1.1 - i * 0.12);
                const qreal x = Cx + (hw_ + 3) * std::cos(angle);
                const qreal y = hy_ + 1 - (hh_ + 2) * std::sin(angle);
                puff = puff.united(ellipsePath(x, y, 5, 5));
            }
            // The ellipse fills the inside of the ring, so no ground shows between the puffs and
            // the head.
            puff = puff.united(ellipsePath(Cx, hy_ - 2, hw_ + 3, hh_ + 1));
            fillOutlined(*p_, puff, hair);
            break;
        }
        case Hair::Pigtails: {
            QPainterPath bunch = ellipsePath(Cx - hw_ - 4, hy_ + 4, 4.5, 7);
            // Turns the bunch 20 degrees clockwise about its own centre, which swings its lower
            // end outwards on the left; the reflection does the same on the right.
            bunch = QTransform()
                        .translate(Cx - hw_ - 4, hy_ + 4)
                        .rotate(20)
                        .translate(-(Cx - hw_ - 4), -(hy_ + 4))
                        .map(bunch);
            fillOutlined(*p_, symmetric(bunch), hair);
            break;
        }
        case Hair::Bun:
            // The bun is centred above the head's top and its lower part is hidden when the head
            // is painted.
            fillOutlined(*p_, ellipsePath(Cx, top() - 2.5, 6, 5), hair);
            break;
        default:
            break;
        }
    }

    void drawBody() {
        // The neck reaches from inside the head to chin() + 6. The highest chin among the head
        // shapes is 42.5, which gives 48.5, so the neck meets the shoulders at 47.5.
        QPainterPath neck = rectPath(Cx - 5, chin() - 6, 10, 12);
        fillOutlined(*p_, neck, c_.skin);

        QPainterPath body;
        // The shoulders keep the same place for every villager, and the lower edge at 61 lies off
        // the card, so no outline shows there.
        body.moveTo(1, 61);
        body.cubicTo(1, 53, 7, 48.5, 16, 47.5);
        body.lineTo(44, 47.5);
        body.cubicTo(53, 48.5, 59, 53, 59, 61);
        body.closeSubpath();

        const QColor cloth(c_.clothesColour);
        const QColor trim(c_.clothesTrim);
        // For overalls and vest the trim is the shirt's colour: it fills the body first, and the
        // garment is laid over it in the main colour below.
        fillOutlined(*p_, body,
                     c_.clothes == Clothes::Overalls || c_.clothes == Clothes::Vest ? trim : cloth);
        // The body's top edge is at 47.5, the ellipse's own centre, so the intersection leaves the
        // lower half as an open neck.
        QPainterPath neckline = ellipsePath(Cx, 47.5, 6, 4).intersected(body);
        switch (c_.clothes) {
        case Clothes::Tunic:
            fillOutlined(*p_, ellipsePath(Cx, 47.5, 7.5, 5.5).intersected(body), trim);
            fillOutlined(*p_, neckline, c_.skin);
            break;
        case Clothes::Stripes: {
            p_->save();
            // Clipping lets the stripes be plain bars across the card; the restore after the loop
            // frees the features that follow from the clip.
            p_->setClipPath(body);
            for (const qreal y : {50.0, 55.0, 60.0}) {
                fillOutlined(*p_, rectPath(0, y, 60, 2.5), trim, 0);
            }
            p_->restore();
            // The stripes have painted over the inner part of the body's outline, so it is stroked
            // again.
            strokeLine(*p_, body, Ink);
            fillOutlined(*p_, neckline, c_.skin);
            break;
        }
        case Clothes::Apron: {
            fillOutlined(*p_, neckline, c_.skin);
            QPainterPath apron;
            apron.addRoundedRect(QRectF(Cx - 10, 51.5, 20, 12), 2, 2);
            fillOutlined(*p_, apron, trim);
            QPainterPath straps;
            straps.moveTo(Cx - 8, 52);
            straps.lineTo(Cx - 12, 47.5);
            straps.moveTo(Cx + 8, 52);
            straps.lineTo(Cx + 12, 47.5);
            strokeLine(*p_, straps, darker(c_.clothesTrim, 0.3), 2);
            break;
        }
        case Clothes::Overalls: {
            fillOutlined(*p_, neckline, c_.skin);
            QPainterPath bib;
            bib.addRoundedRect(QRectF(Cx - 8, 52, 16, 10), 1.5, 1.5);
            QPainterPath straps;
            straps.moveTo(Cx - 6.5, 53);
            straps.lineTo(Cx - 13, 47.5);
            straps.moveTo(Cx + 6.5, 53);
            straps.lineTo(Cx + 13, 47.5);
            // The wide ink line under the narrower cloth line leaves an edge of (4.5 - 2.5) / 2 =
            // 1 on either side. The bib is painted afterwards and covers the lower ends.
            strokeLine(*p_, straps, Ink, 4.5);
            strokeLine(*p_, straps, cloth, 2.5);
            fillOutlined(*p_, bib, cloth);
            fillOutlined(*p_, ellipsePath(Cx - 5, 54.5, 1.1, 1.1), Gold, 0.8);
            fillOutlined(*p_, ellipsePath(Cx + 5, 54.5, 1.1, 1.1), Gold, 0.8);
            break;
        }
        case Clothes::Jacket: {
            QPainterPath lapel;
            lapel.moveTo(Cx, 56);
            lapel.lineTo(Cx - 7, 47.5);
            lapel.lineTo(Cx - 11, 48);
            lapel.lineTo(Cx - 3, 58);
            lapel.closeSubpath();
            QPainterPath shirt;
            shirt.moveTo(Cx - 7, 47.5);
            shirt.lineTo(Cx + 7, 47.5);
            shirt.lineTo(Cx, 57);
            shirt.closeSubpath();
            // The shirt goes first so that the lapels overlap its slanting sides.
            fillOutlined(*p_, shirt, trim);
            fillOutlined(*p_, symmetric(lapel), darker(c_.clothesColour, 0.2));
            fillOutlined(*p_, ellipsePath(Cx, 59, 1.2, 1.2), Gold, 0.8);
            break;
        }
        case Clothes::Gown: {
            QPainterPath vee;
            vee.moveTo(Cx - 9, 47.5);
            vee.lineTo(Cx + 9, 47.5);
            vee.lineTo(Cx, 56);
            vee.closeSubpath();
            // The skin painted next covers the inner half of this 4-wide line, and the outer half
            // stays as the border of the neckline.
            strokeLine(*p_, vee, trim, 4);
            fillOutlined(*p_, vee, c_.skin);
            break;
        }
        case Clothes::Robe: {
            QPainterPath collar;
            collar.moveTo(Cx - 15, 47.5);
            collar.cubicTo(Cx - 13, 55, Cx - 5, 56, Cx, 52);
            collar.cubicTo(Cx + 5, 56, Cx + 13, 55, Cx + 15, 47.5);
            collar.closeSubpath();
            fillOutlined(*p_, collar, trim);
            fillOutlined(*p_, neckline, c_.skin);
            break;
        }
        case Clothes::Armour: {
            const QColor steel(0xb4, 0xbe, 0xc8);
            // The whole body is repainted in steel, so the clothes colour shows on the tabard
            // alone and the trim on its star.
            fillOutlined(*p_, body, steel);
            QPainterPath tabard;
            tabard.addRoundedRect(QRectF(Cx - 9, 49, 18, 14), 2, 2);
            fillOutlined(*p_, tabard, cloth);
            fillOutlined(*p_, star(Cx, 55.5, 3.5, 1.5), trim, 0.8);
            fillOutlined(*p_, ellipsePath(8, 53, 6, 5), steel);
            fillOutlined(*p_, ellipsePath(52, 53, 6, 5), steel);
            fillOutlined(*p_, neckline, steel);
            break;
        }
        case Clothes::Vest: {
            QPainterPath vest;
            // Repeats the left shoulder of the body, so a change to the curve there is needed here
            // too. The front edges leave a gap that narrows from 10 at the neck to 4 at the
            // bottom, where the shirt shows.
            vest.moveTo(1, 61);
            vest.cubicTo(1, 53, 7, 48.5, 16, 47.5);
            vest.lineTo(Cx - 5, 47.5);
            vest.lineTo(Cx - 2, 61);
            vest.closeSubpath();
            fillOutlined(*p_, symmetric(vest).intersected(body), cloth);
            fillOutlined(*p_, neckline, c_.skin);
            break;
        }
        }
        // A scarf goes over whatever clothes were drawn. The tail starts at chin() + 4 and the
        // wrap ends at chin() + 7, so painting the wrap second hides the top of the tail.
        if (has(Scarf)) {
            QPainterPath scarf;
            scarf.addRoundedRect(QRectF(Cx - 10, chin() + 1, 20, 6), 3, 3);
            QPainterPath tail;
            tail.addRoundedRect(QRectF(Cx + 3, chin() + 4, 5, 11), 1.5, 1.5);
            fillOutlined(*p_, tail, darker(c_.clothesTrim, 0.15));
            fillOutlined(*p_, scarf, c_.clothesTrim);
        }
    }

    // Hood and wimple need a part behind the head as well as one in front; other hats leave this
    // method without painting.
    void drawHatBack() {
        const QColor hat(c_.hatColour);
        if (c_.hat == Hat::Hood) {
            QPainterPath hood;
            hood.moveTo(Cx - hw_ - 8, 54);
            // The peak lies 4 right of the middle and 9 above the head, which makes the hood lean
            // to one side.
            hood.cubicTo(Cx - hw_ - 7, hy_ - 6, Cx - 8, top() - 6, Cx + 4, top() - 9);
            hood.cubicTo(Cx + 8, top() - 4, Cx + hw_ + 7, hy_ - 8, Cx + hw_ + 8, 54);
            // Ends at 54 and control points at 58 make the lower edge sag to 57 in the middle.
            hood.cubicTo(Cx + 6, 58, Cx - 6, 58, Cx - hw_ - 8, 54);
            fillOutlined(*p_, hood, hat);
        } else if (c_.hat == Hat::Wimple) {
            QPainterPath veil;
            veil.addRoundedRect(QRectF(Cx - hw_ - 7, top() - 4, 2 * hw_ + 14, 60), hw_ + 6,
                                hw_ + 6);
            fillOutlined(*p_, veil, c_.hatTrim);
            // Covers the throat in the colour of the band that drawHatFront later lays round the
            // face. The head hides its upper part.
            fillOutlined(*p_, ellipsePath(Cx, chin() + 1, hw_ - 1, 5), hat);
        }
    }

    void drawEars() {
        const qreal y = eyeY_ + 1.5;
        switch (c_.ears) {
        case Ears::Hidden:
            break;
        case Ears::Round: {
            // The ear's centre lies half a unit inside the head, so 2.5 of its half width of 3
            // sticks out.
            QPainterPath ear = ellipsePath(Cx - hw_ + 0.5, y, 3, 4);
            fillOutlined(*p_, symmetric(ear), c_.skin);
            break;
        }
        case Ears::Pointy:
        case Ears::BigPointy: {
            // The reach sets how far the tip stands out and also how high it rises: 11 lifts it
            // 7.7 above the ear's middle, 6 lifts it 4.2.
            const qreal reach = c_.ears == Ears::BigPointy ? 11 : 6;
            QPainterPath ear;
            ear.moveTo(Cx - hw_ + 2, y - 3.5);
            ear.quadTo(Cx - hw_ - reach * 0.5, y - 4, Cx - hw_ - reach, y - reach * 0.7);
            ear.quadTo(Cx - hw_ - reach * 0.4, y + 4, Cx - hw_ + 2, y + 3.5);
            ear.closeSubpath();
            fillOutlined(*p_, symmetric(ear), c_.skin);
            break;
        }
        case Ears::Cat: {
            QPainterPath ear;
            // Cat ears hang from the top of the head and not from eye level, so they follow a
            // taller or a lower skull.
            ear.moveTo(Cx - 5, top() + 2);
            ear.lineTo(Cx - 15, top() - 6);
            ear.lineTo(Cx - hw_ + 0.5, top() + 9);
            ear.closeSubpath();
            QPainterPath inner;
            inner.moveTo(Cx - 7, top() + 3);
            inner.lineTo(Cx - 13.5, top() - 3);
            inner.lineTo(Cx - hw_ + 2.5, top() + 7);
            inner.closeSubpath();
            fillOutlined(*p_, symmetric(ear), c_.skin);
            fillOutlined(*p_, symmetric(inner), Tongue, 0);
            break;
        }
        }
    }

    void drawCheeks() {
        const qreal y = mouthY_ - 2.5;
        // Cheeks lie farther out than the eyes, which are at 0.42 of the half width: on a round
        // head about 8.1 from the middle against 5.5.
        const qreal dx = hw_ * 0.62;
        if (has(RosyCheeks)) {
            fillOutlined(*p_, symmetric(ellipsePath(Cx - dx, y, 2.6, 1.8)), Cheek, 0);
        }
        if (has(Freckles)) {
            const QColor freckle = darker(c_.skin, 0.35);
            // Offsets are taken from the left cheek's centre and reflected, so the right cheek
            // shows the same pattern mirrored. Freckles may be combined with rosy cheeks and are
            // painted over them.
            for (const QPointF offset : {QPointF(-1.5, -0.8), QPointF(1.2, -1.2), QPointF(0, 1)}) {
                fillOutlined(*p_,
                             symmetric(ellipsePath(Cx - dx + offset.x(), y + offset.y(), 0.7, 0.7)),
                             freckle, 0);
            }
        }
    }

    // The glint sits right of the pupil's centre in both eyes. Callers therefore draw each eye at
    // its own x instead of reflecting one.
    void drawDotEye(qreal x) {
        fillOutlined(*p_, ellipsePath(x, eyeY_, 1.7, 2.2), Ink, 0);
        fillOutlined(*p_, ellipsePath(x + 0.5, eyeY_ - 0.8, 0.6, 0.6), White, 0);
    }

    void drawBigEye(qreal x) {
        // White, iris, pupil and glint are painted in that order, each smaller one over the last.
        // Eye colour matters just here and for cat eyes.
        fillOutlined(*p_, ellipsePath(x, eyeY_, 2.9, 3.4), White, 1.1);
        fillOutlined(*p_, ellipsePath(x + 0.3, eyeY_ + 0.4, 2, 2.3), QColor(c_.eyeColour), 0);
        fillOutlined(*p_, ellipsePath(x + 0.3, eyeY_ + 0.4, 1, 1.2), Ink, 0);
        fillOutlined(*p_, ellipsePath(x + 1, eyeY_ - 0.6, 0.7, 0.7), White, 0);
    }

    void drawClosedEye(qreal x) {
        QPainterPath arc;
        arc.moveTo(x - 2.5, eyeY_ + 0.8);
        // The control point is 2.6 above the eye line and the ends 0.8 below, so the lid's arc
        // peaks 0.9 above it.
        arc.quadTo(x, eyeY_ - 2.6, x + 2.5, eyeY_ + 0.8);
        strokeLine(*p_, arc, Ink, 1.5);
    }

    void drawEyes() {
        const qreal left = Cx - eyeDx_;
        const qreal right = Cx + eyeDx_;
        switch (c_.eyes) {
        case Eyes::Dots:
            drawDotEye(left);
            drawDotEye(right);
            break;
        case Eyes::Big:
            drawBigEye(left);
            drawBigEye(right);
            break;
        case Eyes::Sleepy:
            for (const qreal x : {left, right}) {
                QPainterPath lower;
                lower.moveTo(x - 2.6, eyeY_);
                lower.cubicTo(x - 2.6, eyeY_ + 3, x + 2.6, eyeY_ + 3, x + 2.6, eyeY_);
                lower.closeSubpath();
                fillOutlined(*p_, lower, White, 0);
                // The pupil is cut to the half-open eye, so the lid seems to cover its upper edge.
                fillOutlined(*p_, ellipsePath(x, eyeY_ + 1, 1.3, 1.3).intersected(lower), Ink, 0);
                QPainterPath lid;
                lid.moveTo(x - 2.8, eyeY_ + 0.2);
                lid.lineTo(x + 2.8, eyeY_ + 0.2);
                strokeLine(*p_, lid, Ink, 1.6);
                strokeLine(*p_, lower, Ink, 0.9);
            }
            break;
        case Eyes::Wink:
            drawBigEye(left);
            drawClosedEye(right);
            break;
        case Eyes::Glasses:
            drawDotEye(left);
            drawDotEye(right);
            for (const qreal x : {left, right}) {
                strokeLine(*p_, ellipsePath(x, eyeY_, 3.8, 3.5), Ink, 1.3);
            }
            {
                QPainterPath bridge;
                // The bridge starts and ends where the rims do, 3.8 from each eye's middle. On the
                // long head, whose eyes stand closest, about 1.2 is left between the rims.
                bridge.moveTo(left + 3.8, eyeY_ - 0.5);
                bridge.quadTo(Cx, eyeY_ - 2, right - 3.8, eyeY_ - 0.5);
                strokeLine(*p_, bridge, Ink, 1.2);
            }
            break;
        case Eyes::Patch: {
            drawDotEye(left);
            QPainterPath strap;
            // The strap slopes down to the right so that it crosses the right eye at about eye
            // level, behind the middle of the patch. On a round head it runs from 23 to 32 and
            // passes x = 35.5 at about 29.5.
            strap.moveTo(Cx - hw_ + 0.5, eyeY_ - 6.5);
            strap.lineTo(Cx + hw_ - 0.5, eyeY_ + 2.5);
            strokeLine(*p_, strap, Ink, 1.4);
            fillOutlined(*p_, ellipsePath(right, eyeY_, 3.4, 3), Ink, 0);
            break;
        }
        case Eyes::Cat:
            for (const qreal x : {left, right}) {
                QPainterPath almond;
                almond.moveTo(x - 3, eyeY_ + 0.5);
                almond.quadTo(x, eyeY_ - 4, x + 3, eyeY_ - 0.5);
                almond.quadTo(x, eyeY_ + 4, x - 3, eyeY_ + 0.5);
                fillOutlined(*p_, almond, QColor(c_.eyeColour), 1.1);
                fillOutlined(*p_, ellipsePath(x, eyeY_, 0.7, 2.2), Ink, 0);
            }
            break;
        }
        // The monocle is painted after the switch, so it lies over whichever right eye was drawn.
        // The narrower gold ring leaves an ink edge of 0.55 on both sides.
        if (has(Monocle)) {
            strokeLine(*p_, ellipsePath(right, eyeY_, 4, 4), Ink, 2.2);
            strokeLine(*p_, ellipsePath(right, eyeY_, 4, 4), Gold, 1.1);
            QPainterPath chain;
            chain.moveTo(right + 2.5, eyeY_ + 3.3);
            chain.cubicTo(right + 4, eyeY_ + 10, right + 7, eyeY_ + 12, right + 10, eyeY_ + 20);
            strokeLine(*p_, chain, Gold, 0.9);
        }
    }

    void drawBrows() {
        QColor colour = darker(c_.hairColour, 0.15);
        if (c_.brows == Brows::Bushy) {
            // Bushy brows match the beard and not the hair, so a villager with such brows needs a
            // facial hair colour even when clean-shaven.
            colour = QColor(c_.facialHairColour);
        }
        const qreal y = eyeY_ - 4.6;
        QPainterPath brow;
        qreal width = 1.4;
        switch (c_.brows) {
        case Brows::None:
            return;
        case Brows::Arched:
            brow.moveTo(Cx - eyeDx_ - 2.8, y + 0.8);
            brow.quadTo(Cx - eyeDx_, y - 1.6, Cx - eyeDx_ + 2.8, y + 0.4);
            break;
        case Brows::Raised:
            brow.moveTo(Cx - eyeDx_ - 2.5, y - 0.2);
            brow.quadTo(Cx - eyeDx_, y - 2.4, Cx - eyeDx_ + 2.5, y - 0.8);
            break;
        case Brows::Bushy:
            // This brow is a filled shape with an outline, so it is painted here and skips the
            // strokes at the end.
            brow.addRoundedRect(QRectF(Cx - eyeDx_ - 3.4, y - 1.6, 6.6, 2.8), 1.4, 1.4);
            fillOutlined(*p_, symmetric(brow), colour, 1);
            return;
        case Brows::Angry:
            // The inner end is 2.3 lower than the outer one, which gives the scowl.
            brow.moveTo(Cx - eyeDx_ - 3, y - 1);
            brow.lineTo(Cx - eyeDx_ + 2.8, y + 1.3);
            width = 2;
            break;
        }
        strokeLine(*p_, brow, colour, width);
        // The brow is an open line, so the reflection is stroked separately.
        strokeLine(*p_, mirrored(brow), colour, width);
    }

    // Cuts the lower face out of the grown head: the mask starts under the eyes at the sides and
    // passes just below the nose. Growth moves the outer edge and leaves the upper one where it
    // is, as the mask doesn't depend on it.
    QPainterPath beardShape(qreal growX, qreal growY) const {
        QPainterPath mask;
        mask.moveTo(0, eyeY_ + 1);
        mask.lineTo(Cx - hw_ + 1, eyeY_ + 1);
        mask.cubicTo(Cx - hw_ + 4, noseY_ + 3, Cx - 6, noseY_ + 1, Cx, noseY_ + 2);
        mask.cubicTo(Cx + 6, noseY_ + 1, Cx + hw_ - 4, noseY_ + 3, Cx + hw_ - 1, eyeY_ + 1);
        mask.lineTo(60, eyeY_ + 1);
        mask.lineTo(60, 60);
        mask.lineTo(0, 60);
        mask.closeSubpath();
        return grownHead(growX, growY).intersected(mask);
    }

    // Runs before drawNose and drawMouth, which paint over the hair. Styles that live on the upper
    // lip alone fall to the default and are left to drawMoustache.
    void drawBeard() {
        const QColor hair(c_.facialHairColour);
        switch (c_.facialHair) {
        case FacialHair::Beard: {
            QPainterPath beard = beardShape(1.5, 5);
            QPainterPath scallops;
            for (const qreal x : {Cx - 8, Cx - 4, Cx, Cx + 4, Cx + 8}) {
                scallops = scallops.united(ellipsePath(x, chin() + 3.5, 3, 3));
            }
            // The scallops hang 1.5 below the beard, whose edge is at chin() + 5. Cutting them to
            // a head grown by 7 keeps the outer ones from standing out beyond the jaw.
            fillOutlined(*p_, beard.united(scallops.intersected(grownHead(1.5, 7))), hair);
            break;
        }
        case FacialHair::LongBeard: {
            QPainterPath beard;
            beard.moveTo(Cx - hw_ + 0.5, noseY_ - 1);
            // The tips are tied to the bottom of the card and not to the chin, and the beard
            // covers the clothes painted before it.
            beard.cubicTo(Cx - hw_ - 1, chin() + 4, Cx - 6, 54, Cx - 1, 60);
            beard.lineTo(Cx + 1, 57);
            beard.lineTo(Cx + 3, 60.5);
            beard.cubicTo(Cx + 7, 54, Cx + hw_ + 1, chin() + 4, Cx + hw_ - 0.5, noseY_ - 1);
            beard.closeSubpath();
            // The drawn outline starts level with the nose; the union adds the beard's part higher
            // up along the cheeks.
            fillOutlined(*p_, beard.united(beardShape(0.8, 1)), hair);
            QPainterPath curl;
            curl.moveTo(Cx - 4, chin() + 3);
            curl.quadTo(Cx - 3, chin() + 8, Cx - 1, chin() + 11);
            curl.moveTo(Cx + 4, chin() + 3);
            curl.quadTo(Cx + 4, chin() + 8, Cx + 2, chin() + 12);
            strokeLine(*p_, curl, darker(c_.facialHairColour, 0.2), 0.9);
            break;
        }
        case FacialHair::Stubble: {
            // Skin with 35 percent of the hair colour mixed in, laid on the ungrown outline, so it
            // reads as a shadow and adds no bulk.
            fillOutlined(*p_, beardShape(0, 0), mix(QColor(c_.skin), hair, 0.35), 0);
            break;
        }
        default:
            break;
        }
    }

    void drawNose() {
        const qreal y = noseY_;
        switch (c_.nose) {
        case Nose::Button: {
            QPainterPath nose;
            nose.moveTo(Cx - 1.2, y - 2);
            // One open curve, bulging to the right, suggests the nose without closing it.
            nose.quadTo(Cx + 2.6, y + 0.4, Cx - 0.6, y + 1.4);
            strokeLine(*p_, nose, darker(c_.skin, 0.45), 1.2);
            break;
        }
        case Nose::Round:
            fillOutlined(*p_, ellipsePath(Cx, y, 2.8, 2.4), darker(c_.skin, 0.08), 1.2);
            fillOutlined(*p_, ellipsePath(Cx - 0.8, y - 0.8, 0.8, 0.6), lighter(c_.skin, 0.5), 0);
            break;
        case Nose::Hooked: {
            QPainterPath nose;
            // This nose starts at eye level and its tip lies 5.5 left of the middle, so it is not
            // reflected.
            nose.moveTo(Cx - 0.5, eyeY_ - 1);
            nose.cubicTo(Cx - 2, y, Cx - 6, y + 2, Cx - 5.5, y + 3.5);
            nose.cubicTo(Cx - 3, y + 3.5, Cx + 1, y + 3, Cx + 1.5, y + 1.5);
            nose.cubicTo(Cx + 1.8, y, Cx + 1, eyeY_, Cx + 0.5, eyeY_ - 1);
            fillOutlined(*p_, nose, c_.skin, 1.2);
            // The wart is placed on this nose, so the flag has no effect with other noses.
            if (has(Wart)) {
                fillOutlined(*p_, ellipsePath(Cx - 2.5, y + 0.8, 1, 1), darker(c_.skin, 0.25), 0.8);
            }
            break;
        }
        case Nose::Pointy: {
            QPainterPath nose;
            nose.moveTo(Cx - 1.8, y - 3);
            nose.lineTo(Cx + 3, y + 2.6);
            nose.lineTo(Cx - 2, y + 2);
            nose.closeSubpath();
            fillOutlined(*p_, nose, darker(c_.skin, 0.08), 1.2);
            break;
        }
        case Nose::Snout:
            fillOutlined(*p_, ellipsePath(Cx, y + 0.5, 4.2, 3), darker(c_.skin, 0.12), 1.2);
            fillOutlined(*p_, ellipsePath(Cx - 1.6, y + 0.7, 0.8, 1.1), Ink, 0);
            fillOutlined(*p_, ellipsePath(Cx + 1.6, y + 0.7, 0.8, 1.1), Ink, 0);
            break;
        case Nose::Cat: {
            // The pale pads go first, with the nose on top. They are also under the mouth, which
            // drawMouth paints later.
            QPainterPath muzzle = ellipsePath(Cx - 2.6, y + 2.5, 3.2, 2.6);
            fillOutlined(*p_, symmetric(muzzle), lighter(c_.skin, 0.6), 0);
            QPainterPath nose;
            nose.moveTo(Cx - 2, y - 0.2);
            nose.lineTo(Cx + 2, y - 0.2);
            nose.lineTo(Cx, y + 1.8);
            nose.closeSubpath();
            fillOutlined(*p_, nose, Tongue, 1);
            break;
        }
        }
    }

    void drawMouth() {
        const qreal y = mouthY_;
        switch (c_.mouth) {
        case Mouth::Smile: {
            QPainterPath smile;
            smile.moveTo(Cx - 4, y - 0.8);
            // The ends are at y - 0.8 and the control point at y + 3, so the middle of the smile
            // lies at y + 1.1, half way between.
            smile.quadTo(Cx, y + 3, Cx + 4, y - 0.8);
            strokeLine(*p_, smile, Ink, 1.4);
            break;
        }
        case Mouth::Grin:
        case Mouth::Fangs: {
            QPainterPath open;
            open.moveTo(Cx - 5, y - 1);
            open.lineTo(Cx + 5, y - 1);
            // The mouth's floor lies at y + 3.1, three quarters of the way from the ends to the
            // control points.
            open.cubicTo(Cx + 4.5, y + 4.5, Cx - 4.5, y + 4.5, Cx - 5, y - 1);
            fillOutlined(*p_, open, MouthRed, 0);
            p_->save();
            // Teeth and tongue may be larger than the mouth because the clip trims them. The
            // restore has to come before the outline is stroked, or its outer half would be lost.
            p_->setClipPath(open);
            if (c_.mouth == Mouth::Grin) {
                fillOutlined(*p_, rectPath(Cx - 5, y - 1, 10, 2), White, 0);
                fillOutlined(*p_, ellipsePath(Cx, y + 4, 3, 2), Tongue, 0);
            } else {
                QPainterPath teeth;
                for (const qreal x : {Cx - 4.5, Cx - 1.5, Cx + 1.5}) {
                    teeth.moveTo(x, y - 1);
                    teeth.lineTo(x + 3, y - 1);
                    teeth.lineTo(x + 1.5, y + 1.6);
                    teeth.closeSubpath();
                }
                fillOutlined(*p_, teeth, White, 0);
            }
            p_->restore();
            strokeLine(*p_, open, Ink, 1.3);
            break;
        }
        case Mouth::Singing:
            fillOutlined(*p_, ellipsePath(Cx, y + 0.5, 2.6, 3), MouthRed, 1.2);
            fillOutlined(
                *p_, ellipsePath(Cx, y + 2.2, 1.6, 1).intersected(ellipsePath(Cx, y + 0.5, 2, 2.4)),
                Tongue, 0);
            break;
        case Mouth::Smirk: {
            QPainterPath smirk;
            smirk.moveTo(Cx - 3.5, y + 0.3);
            // The right corner ends 1.9 higher than the left, which makes the smile lopsided.
            smirk.quadTo(Cx + 1, y + 1.3, Cx + 4, y - 1.6);
            strokeLine(*p_, smirk, Ink, 1.4);
            break;
        }
        case Mouth::Frown: {
            QPainterPath frown;
            frown.moveTo(Cx - 4, y + 1.6);
            frown.quadTo(Cx, y - 1.6, Cx + 4, y + 1.6);
            strokeLine(*p_, frown, Ink, 1.5);
            break;
        }
        case Mouth::Lips: {
            QPainterPath lips;
            lips.moveTo(Cx - 4, y - 0.5);
            lips.quadTo(Cx - 2, y - 1.8, Cx, y - 0.8);
            lips.quadTo(Cx + 2, y - 1.8, Cx + 4, y - 0.5);
            lips.quadTo(Cx, y + 3.2, Cx - 4, y - 0.5);
            fillOutlined(*p_, lips, QColor(0xd6, 0x2a, 0x4a), 1);
            break;
        }
        case Mouth::Cat: {
            QPainterPath w;
            w.moveTo(Cx - 3.5, y - 0.5);
            w.quadTo(Cx - 1.8, y + 1.6, Cx, y - 0.8);
            w.quadTo(Cx + 1.8, y + 1.6, Cx + 3.5, y - 0.5);
            // A separate stroke that joins the mouth to the nose: noseY_ + 1.8 is the lower tip of
            // the cat's nose in drawNose, so the two numbers belong together.
            w.moveTo(Cx, noseY_ + 1.8);
            w.lineTo(Cx, y - 0.8);
            strokeLine(*p_, w, Ink, 1.2);
            break;
        }
        }
        if (has(Tusks)) {
            QPainterPath tusk;
            tusk.moveTo(Cx - 8, y + 2);
            // The tusk's point is above its base at y + 2 and y + 1.2, so it grows upwards from
            // the lower jaw.
            tusk.lineTo(Cx - 8.5, y - 4.5);
            tusk.lineTo(Cx - 4.5, y + 1.2);
            tusk.closeSubpath();
            fillOutlined(*p_, symmetric(tusk), QColor(0xfb, 0xf4, 0xdc), 1);
        }
    }

    void drawMoustache() {
        const QColor hair(c_.facialHairColour);
        const qreal y = noseY_ + 2;
        QPainterPath half;
        switch (c_.facialHair) {
        case FacialHair::Moustache:
        // Beards include a moustache, so a bearded villager is painted by drawBeard first and
        // completed here.
        case FacialHair::Beard:
        case FacialHair::LongBeard:
            half.moveTo(Cx + 0.2, y);
            half.cubicTo(Cx - 3, y - 1.5, Cx - 7, y, Cx - 7.5, y + 3.8);
            half.cubicTo(Cx - 5, y + 2.8, Cx - 2, y + 3.8, Cx + 0.2, y + 2.6);
            break;
        case FacialHair::Handlebar:
            half.moveTo(Cx + 0.2, y - 0.2);
            // Starting 0.2 right of the middle makes the half overlap its reflection, so the union
            // is one piece.
            half.cubicTo(Cx - 3, y - 1.5, Cx - 7, y + 1.5, Cx - 10.5, y + 0.5);
            half.cubicTo(Cx - 12.5, y - 0.5, Cx - 12.5, y - 3, Cx - 10.5, y - 2.8);
            half.cubicTo(Cx - 11.5, y - 1.2, Cx - 10, y + 3.8, Cx - 5, y + 3.4);
            half.cubicTo(Cx - 3, y + 3, Cx - 1.5, y + 3, Cx + 0.2, y + 2.4);
            break;
        case FacialHair::Whiskers: {
            QPainterPath whiskers;
            for (const qreal dy : {-1.5, 0.5, 2.5}) {
                // dy is scaled by 0.4 at the nose and by 1.4 at the tip. For -1.5 the line goes
                // from y - 0.1 to y - 2.1, for 2.5 from y + 1.5 to y + 3.5.
                whiskers.moveTo(Cx - 4.5, y + 0.5 + dy * 0.4);
                whiskers.lineTo(Cx - 15, y + dy * 1.4);
            }
            strokeLine(*p_, symmetric(whiskers), Ink, 0.9);
            return;
        }
        default:
            return;
        }
        fillOutlined(*p_, symmetric(half), hair, 1.1);
    }

    // The part of the grown head above a line across the forehead, with the line's shape set
    // by the hairstyle.
    QPainterPath hairCap(const QPainterPath& fringe, qreal growX = 1.6, qreal growY = 1.6) const {
        // The growth gives the hair some thickness and the shift raises it: on a round head the
        // default cap reaches 2.2 above the scalp.
        return grownHead(growX, growY, -0.6).intersected(fringe);
    }

    // Builds the region above a wavy fringe, clockwise from beyond the card's top left corner. y
    // is the height of the fringe and sideY that of the hair beside the temples. scallops is a
    // divisor and must be at least 1.
    QPainterPath scallopedFringe(qreal y, qreal sideY, int scallops) const {
        QPainterPath fringe;
        fringe.moveTo(0, -5);
        fringe.lineTo(60, -5);
        fringe.lineTo(60, sideY);
        fringe.lineTo(Cx + hw_ - 1.5, sideY);
        fringe.lineTo(Cx + hw_ - 2.5, y);
        // On a round head three scallops are 7 wide each and run from 40.5 through 33.5 and 26.5
        // to 19.5.
        const qreal width = (2 * hw_ - 5) / scallops;
        for (int i = 0; i < scallops; ++i) {
            const qreal x0 = Cx + hw_ - 2.5 - i * width;
            // The control point is 3.5 below y, so a scallop dips 1.75 below it.
            fringe.quadTo(x0 - width / 2, y + 3.5, x0 - width, y);
        }
        fringe.lineTo(Cx - hw_ + 1.5, sideY);
        fringe.lineTo(0, sideY);
        fringe.closeSubpath();
        return fringe;
    }

    void drawHairFront() {
        const QColor hair(c_.hairColour);
        // The height where fringes end, above the eyes: on a round head 15.5 + 5.67, about 21.2.
        const qreal forehead = top() + hh_ * 0.42;
        switch (c_.hair) {
        case Hair::Bald:
            // A hat would cover the scalp, so the shine is painted just on a bare head.
            if (c_.hat == Hat::None) {
                QPainterPath shine;
                shine.moveTo(Cx - hw_ * 0.5, top() + 4.5);
                shine.quadTo(Cx - hw_ * 0.1, top() + 2, Cx + hw_ * 0.3, top() + 2.8);
                strokeLine(*p_, shine, lighter(c_.skin, 0.6), 1.5);
            }
            break;
        case Hair::Short:
        case Hair::Pigtails:
        case Hair::Bun:
            // Pigtails and bun wear the short cut in front; what sets them apart was painted by
            // drawHairBack.
            fillOutlined(*p_, hairCap(scallopedFringe(forehead, eyeY_ - 1, 3)), hair);
            if (c_.hair == Hair::Pigtails) {
                for (const qreal side : {-1.0, 1.0}) {
                    // The ties sit at the sides of the head, over the place where the bunches meet
                    // it.
                    fillOutlined(*p_, ellipsePath(Cx + side * (hw_ + 1), hy_ - 1, 1.8, 2.2),
                                 QColor(0x3f, 0x8f, 0xd1), 1);
                }
            }
            break;
        case Hair::Spiky: {
            QPainterPath spikes;
            const int count = 7;
            for (int i = 0; i <= count * 2; ++i) {
                // Fifteen points run from 0.95 Pi to 0.05 Pi. Even ones lie near the scalp and odd
                // ones at 1.45 times that distance, which gives seven spikes with a low point at
                // both ends.
                const qreal angle = Pi * (0.95 - 0.9 * i / (count * 2.0));
                const qreal r = i % 2 == 0 ? 1.0 : 1.45;
                const QPointF point(Cx + (hw_ + 1) * r * std::cos(angle),
                                    hy_ - 2 - (hh_ + 1) * r * std::sin(angle));
                if (i == 0) {
                    spikes.moveTo(point);
                } else {
                    spikes.lineTo(point);
                }
            }
            spikes.lineTo(Cx, hy_);
            spikes.closeSubpath();
            QPainterPath cap = hairCap(scallopedFringe(forehead, eyeY_ - 2, 4));
            // The spikes are closed through the middle of the head, so what falls below the
            // forehead is cut off to keep the face clear. The cap then supplies the fringe.
            fillOutlined(*p_, cap.united(spikes.subtracted(rectPath(0, forehead, 60, 60))), hair);
            break;
        }
        case Hair::Long:
        case Hair::Wild: {
            QPainterPath arch;
            // The arch is the opening for the face. At the top it narrows to 0.6 and stops 1 below
            // the scalp line, which leaves a centre parting.
            arch.moveTo(Cx - hw_ + 1.5, chin());
            arch.lineTo(Cx - hw_ + 1.5, hy_ - 1);
            arch.cubicTo(Cx - hw_ + 2, forehead - 1, Cx - 3, forehead - 3, Cx - 0.3, top() + 1);
            arch.lineTo(Cx + 0.3, top() + 1);
            arch.cubicTo(Cx + 3, forehead - 3, Cx + hw_ - 2, forehead - 1, Cx + hw_ - 1.5, hy_ - 1);
            arch.lineTo(Cx + hw_ - 1.5, chin());
            arch.closeSubpath();
            QPainterPath front = grownHead(2.5, 2, -0.6).subtracted(arch);
            // The grown head also passes below the jaw. This cut removes that part and ends the
            // side strands, and the back hair carries on from there.
            front = front.subtracted(rectPath(0, hy_ + 4, 60, 60));
            if (c_.hair == Hair::Wild) {
                QPainterPath fringe;
                // One ragged lock left of the parting, joined to the front hair so that they share
                // an outline.
                fringe.moveTo(Cx - 1, top() + 1);
                fringe.lineTo(Cx - 5, forehead + 3);
                fringe.lineTo(Cx - 4, forehead - 1);
                fringe.lineTo(Cx - 8, forehead + 2);
                fringe.lineTo(Cx - 7, top() + 2);
                fringe.closeSubpath();
                front = front.united(fringe);
            }
            fillOutlined(*p_, front, hair);
            break;
        }
        case Hair::Curly: {
            QPainterPath fringe;
            for (int i = 0; i < 5; ++i) {
                fringe = fringe.united(
                    ellipsePath(Cx - hw_ + 3 + i * (2 * hw_ - 6) / 4, forehead - 0.5, 3.3, 3.3));
            }
            // The rectangle starts at -5 and is forehead + 5 tall, so its lower edge is exactly at
            // the forehead.
            fringe = fringe.united(hairCap(rectPath(0, -5, 60, forehead + 5)));
            fillOutlined(*p_, fringe, hair);
            break;
        }
        case Hair::Mohawk: {
            const qreal t = top();
            QPainterPath crest;
            // The crest stands on the head itself, 6 below the top, with no cap beside it, so the
            // sides look shaved. Its highest tip is 11 above the head, which leaves 2.5 on the
            // card for the tallest shape.
            crest.moveTo(Cx - 3.5, t + 6);
            for (const QPointF& point :
                 {QPointF(Cx - 9, t - 3), QPointF(Cx - 4, t - 1), QPointF(Cx - 5, t - 9),
                  QPointF(Cx - 1, t - 3), QPointF(Cx + 1, t - 11), QPointF(Cx + 3, t - 3),
                  QPointF(Cx + 7, t - 8), QPointF(Cx + 5.5, t + 0.5), QPointF(Cx + 10, t - 2)}) {
                crest.lineTo(point);
            }
            crest.lineTo(Cx + 3.5, t + 6);
            crest.closeSubpath();
            fillOutlined(*p_, crest, hair);
            break;
        }
        case Hair::Tuft: {
            QPainterPath tuft;
            tuft.moveTo(Cx - 3, top() + 1.5);
            tuft.cubicTo(Cx - 5, top() - 4, Cx - 1, top() - 7, Cx - 2, top() - 9);
            tuft.cubicTo(Cx + 2, top() - 6, Cx + 1, top() - 3, Cx + 3, top() - 6);
            tuft.cubicTo(Cx + 5, top() - 3, Cx + 4, top() - 1, Cx + 3, top() + 1.5);
            tuft.closeSubpath();
            fillOutlined(*p_, tuft, hair);
            break;
        }
        }
    }

    // Paints the hat over the hair. Heights are taken from the top of the head, where t - 8 is
    // above it; widths follow hw_ for hats that fit round the head and are fixed for those that
    // perch on it.
    void drawHatFront() {
        const QColor hat(c_.hatColour);
        const QColor trim(c_.hatTrim);
        const qreal t = top();
        switch (c_.hat) {
        case Hat::None:
            break;
        case Hat::Crown: {
            QPainterPath crown;
            crown.moveTo(Cx - 10, t + 2);
            crown.lineTo(Cx - 11, t - 8);
            crown.lineTo(Cx - 6, t - 3);
            crown.lineTo(Cx, t - 10);
            crown.lineTo(Cx + 6, t - 3);
            crown.lineTo(Cx + 11, t - 8);
            crown.lineTo(Cx + 10, t + 2);
            crown.closeSubpath();
            fillOutlined(*p_, crown, hat);
            fillOutlined(*p_, rectPath(Cx - 10, t - 1, 20, 3), darker(c_.hatColour, 0.15), 1);
            fillOutlined(*p_, ellipsePath(Cx, t - 4, 1.6, 1.8), trim, 0.9);
            for (const qreal x : {-11.0, 0.0, 11.0}) {
                // The pearls are centred half a unit above the crown's points, the middle one 2
                // higher than the others.
                fillOutlined(*p_, ellipsePath(Cx + x, x == 0 ? t - 10.5 : t - 8.5, 1.3, 1.3), White,
                             0.8);
            }
            break;
        }
        case Hat::Wizard: {
            const qreal brimY = t + 3.5;
            QPainterPath cone;
            cone.moveTo(Cx - hw_ - 1, brimY);
            // The bounds hold the tip on the card. The long head has the highest top, 13.5, where
            // t - 12 is 1.5 and t - 11 is 2.5, so they take effect just for a head that reaches
            // higher still.
            cone.cubicTo(Cx - 6, t - 4, Cx + 2, std::max(1.0, t - 12), Cx + 15,
                         std::max(1.5, t - 11));
            cone.cubicTo(Cx + 6, t - 6, Cx + hw_ - 1, t - 3, Cx + hw_ + 1, brimY);
            cone.closeSubpath();
            fillOutlined(*p_, cone, hat);
            // The brim comes after the cone and hides the cone's lower edge; the witch's hat does
            // it the other way round.
            fillOutlined(*p_, ellipsePath(Cx, brimY, hw_ + 8, 3.2), darker(c_.hatColour, 0.15));
            fillOutlined(*p_, star(Cx - 2, t - 2.5, 3.2, 1.3), trim, 0.8);
            fillOutlined(*p_, star(Cx + 6, t - 7, 2, 0.9), trim, 0.6);
            break;
        }
        case Hat::Witch: {
            const qreal brimY = t + 2.5;
            QPainterPath cone;
            cone.moveTo(Cx - 9.5, brimY);
            cone.cubicTo(Cx - 8, t - 6, Cx - 9, t - 10, Cx - 15, std::max(1.5, t - 12));
            cone.cubicTo(Cx - 3, t - 11, Cx + 4, t - 8, Cx + 9.5, brimY);
            cone.closeSubpath();
            fillOutlined(*p_, ellipsePath(Cx, brimY, 22, 4.5), hat);
            fillOutlined(*p_, cone, hat);
            QPainterPath band;
            band.moveTo(Cx - 9.6, brimY - 0.5);
            band.lineTo(Cx - 9.2, brimY - 4);
            band.lineTo(Cx + 8, brimY - 4);
            band.lineTo(Cx + 9.6, brimY - 0.5);
            band.closeSubpath();
            fillOutlined(*p_, band, trim, 1);
            fillOutlined(*p_, rectPath(Cx - 2, brimY - 4.5, 4, 4.5), Gold, 0.9);
            break;
        }
        case Hat::Helmet: {
            const QColor steel(c_.hatColour);
            QPainterPath plume;
            plume.moveTo(Cx - 1, t - 1);
            plume.cubicTo(Cx - 2, t - 9, Cx + 8, t - 11, Cx + 17, t - 6);
            plume.cubicTo(Cx + 12, t - 5, Cx + 8, t - 3, Cx + 4, t + 1);
            plume.closeSubpath();
            // The plume is painted before the dome, which covers its root.
            fillOutlined(*p_, plume, trim);
            QPainterPath dome = grownHead(3, 2.5, -0.5);
            QPainterPath opening;
            // On a round head the opening starts at about 22.9, and its height of 40 takes it past
            // the bottom of the card, so it stays open below.
            opening.addRoundedRect(QRectF(Cx - hw_ + 2.5, t + hh_ * 0.55, 2 * hw_ - 5, 40), 4, 4);
            // What remains is a cap and two cheek pieces that end 3 above the chin.
            dome = dome.subtracted(opening).subtracted(rectPath(0, chin() - 3, 60, 30));
            fillOutlined(*p_, dome, steel);
            QPainterPath ridge;
            ridge.moveTo(Cx, t - 1.5);
            ridge.lineTo(Cx, t + hh_ * 0.55);
            strokeLine(*p_, ridge, darker(c_.hatColour, 0.3), 1.2);
            QPainterPath guard;
            // Begins slightly above the opening, at 0.5 against 0.55 of the half height, so it is
            // attached to the dome.
            guard.addRoundedRect(QRectF(Cx - 1.3, t + hh_ * 0.5, 2.6, 9), 1, 1);
            fillOutlined(*p_, guard, steel, 1.1);
            for (const qreal side : {-1.0, 1.0}) {
                fillOutlined(*p_, ellipsePath(Cx + side * (hw_ + 0.5), hy_ + 2, 1, 1), White, 0.7);
            }
            break;
        }
        case Hat::Toque: {
            QPainterPath puff = ellipsePath(Cx - 8, t - 5, 6, 5.5)
                                    .united(ellipsePath(Cx, t - 8, 7, 6.5))
                                    .united(ellipsePath(Cx + 8, t - 5, 6, 5.5))
                                    .united(rectPath(Cx - 11, t - 5, 22, 6));
            fillOutlined(*p_, puff, hat);
            QPainterPath pleats;
            for (const qreal x : {-4.0, 4.0}) {
                pleats.moveTo(Cx + x, t - 3);
                pleats.lineTo(Cx + x * 0.7, t - 9);
            }
            strokeLine(*p_, pleats, darker(c_.hatColour, 0.15), 1);
            QPainterPath band;
            band.addRoundedRect(QRectF(Cx - 12, t - 1.5, 24, 6), 2, 2);
            fillOutlined(*p_, band, trim);
            break;
        }
        case Hat::Straw: {
            fillOutlined(*p_, ellipsePath(Cx, t + 3, 23, 5), hat);
            QPainterPath crown;
            crown.addRoundedRect(QRectF(Cx - 11, t - 8, 22, 12), 5, 5);
            // Rounds the crown's lower edge upwards in the middle to match the curve of the brim
            // behind it.
            crown = crown.subtracted(ellipsePath(Cx, t + 7, 20, 3.8));
            fillOutlined(*p_, crown, lighter(c_.hatColour, 0.15));
            fillOutlined(*p_, rectPath(Cx - 11, t - 1, 22, 3).intersected(crown), trim, 1);
            QPainterPath weave;
            for (int i = 0; i < 7; ++i) {
                const qreal x = Cx - 16 + 5 * i;
                weave.moveTo(x, t + 4.5);
                weave.lineTo(x + 1.5, t + 6.5);
            }
            strokeLine(*p_, weave, darker(c_.hatColour, 0.2), 0.8);
            break;
        }
        case Hat::Captain: {
            // This path hides the method top() inside the block, so heights here have to come from
            // t.
            QPainterPath top = ellipsePath(Cx + 1, t - 3, hw_ + 4, 5.5);
            QPainterPath band;
            band.addRoundedRect(QRectF(Cx - hw_ + 0.5, t - 3, 2 * hw_ - 1, 7), 2, 2);
            fillOutlined(*p_, top.united(band), hat);
            QPainterPath visor;
            visor.moveTo(Cx - hw_ + 0.5, t + 3);
            visor.quadTo(Cx, t + 8, Cx + hw_ - 0.5, t + 3);
            visor.closeSubpath();
            fillOutlined(*p_, visor, Ink, 1);
            QPainterPath braid;
            braid.moveTo(Cx - hw_ + 1.5, t + 2);
            braid.lineTo(Cx + hw_ - 1.5, t + 2);
            strokeLine(*p_, braid, trim, 1.3);
            fillOutlined(*p_, star(Cx, t - 1.5, 3, 1.4), trim, 0.8);
            break;
        }
        case Hat::Beret: {
            QPainterPath feather;
            feather.moveTo(Cx + 5, t - 1);
            feather.cubicTo(Cx + 8, t - 10, Cx + 15, t - 13, Cx + 24, t - 12);
            feather.cubicTo(Cx + 20, t - 7, Cx + 14, t - 3, Cx + 5, t - 1);
            fillOutlined(*p_, feather, trim, 1.1);
            QPainterPath quill;
            quill.moveTo(Cx + 6, t - 1.5);
            quill.quadTo(Cx + 14, t - 8, Cx + 22, t - 11.5);
            strokeLine(*p_, quill, darker(c_.hatTrim, 0.3), 0.8);
            QPainterPath beret = ellipsePath(Cx - 1, t, hw_ + 5.5, 5.5);
            // Turns the beret anticlockwise about the top of the head, which lifts its right side
            // towards the feather.
            beret = QTransform().translate(Cx, t).rotate(-8).translate(-Cx, -t).map(beret);
            fillOutlined(*p_, beret, hat);
            fillOutlined(*p_, ellipsePath(Cx - 2, t - 5.5, 1.5, 1.3), darker(c_.hatColour, 0.2), 1);
            break;
        }
        case Hat::Hood: {
            // The inner ellipse is 1.5 lower than the outer, so the rim is 5 thick above the
            // forehead and thinner at the sides.
            QPainterPath rim = ellipsePath(Cx, hy_ + 1, hw_ + 4, hh_ + 3)
                                   .subtracted(ellipsePath(Cx, hy_ + 2.5, hw_ - 0.5, hh_ - 0.5));
            rim = rim.subtracted(rectPath(0, chin() - 3, 60, 40));
            fillOutlined(*p_, rim, darker(c_.hatColour, 0.12));
            break;
        }
        case Hat::Wimple: {
            QPainterPath band = ellipsePath(Cx, hy_ + 1, hw_ + 2.5, hh_ + 2.5)
                                    .subtracted(ellipsePath(Cx, hy_ + 2, hw_ - 1.2, hh_ - 1.5));
            band = band.subtracted(rectPath(0, hy_ + 4, 60, 40));
            QPainterPath cheeks = ellipsePath(Cx, hy_ + 1, hw_ + 2.5, hh_ + 2.5)
                                      .subtracted(ellipsePath(Cx, hy_ + 1, hw_ - 1, hh_ - 1));
            // The thick band over the forehead and the thinner ring round the whole face are
            // merged, so no line shows where they meet.
            fillOutlined(*p_, band.united(cheeks), hat);
            break;
        }
        case Hat::Headscarf: {
            QPainterPath edge;
            edge.moveTo(0, -5);
            edge.lineTo(60, -5);
            edge.lineTo(60, eyeY_ - 1);
            edge.lineTo(Cx + hw_, eyeY_ - 1);
            edge.cubicTo(Cx + hw_ - 3, top() + 4, Cx - hw_ + 3, top() + 4, Cx - hw_, eyeY_ - 1);
            edge.lineTo(0, eyeY_ - 1);
            edge.closeSubpath();
            // The scarf follows the head's own outline, and the region above the curved edge keeps
            // it off the face.
            QPainterPath scarf = grownHead(2.2, 2.5, -0.8).intersected(edge);
            QPainterPath knot = ellipsePath(Cx + 9, t - 1.5, 3.5, 2.6)
                                    .united(ellipsePath(Cx + 14, t - 3.5, 3, 2.2))
                                    .united(ellipsePath(Cx + 14, t + 1.5, 2.8, 2));
            // The knot goes first, so the scarf covers its inner end and it seems tied at the
            // side.
            fillOutlined(*p_, knot, hat);
            fillOutlined(*p_, scarf, hat);
            p_->save();
            p_->setClipPath(scarf);
            for (int row = 0; row < 3; ++row) {
                for (int col = -3; col <= 3; ++col) {
                    const qreal x = Cx + col * 5 + (row % 2) * 2.5;
                    const qreal y = t + 1 + row * 4;
                    fillOutlined(*p_, ellipsePath(x, y, 1, 1), trim, 0);
                }
            }
            p_->restore();
            break;
        }
        case Hat::TopHat: {
            QPainterPath hatPath;
            hatPath.moveTo(Cx - 8, t + 1);
            hatPath.lineTo(Cx - 9, t - 12.5);
            hatPath.lineTo(Cx + 9, t - 12.5);
            hatPath.lineTo(Cx + 8, t + 1);
            hatPath.closeSubpath();
            QTransform tilt = QTransform().translate(Cx, t).rotate(8).translate(-Cx, -t);
            fillOutlined(*p_, tilt.map(ellipsePath(Cx, t + 1, 13, 2.8)), hat);
            fillOutlined(*p_, tilt.map(hatPath), hat);
            fillOutlined(*p_, tilt.map(rectPath(Cx - 8.2, t - 3.5, 16.4, 3.5)), trim, 1);
            // Painting the brim again, less the hat's body, brings its front edge forward over the
            // body's outline without hiding the ribbon.
            fillOutlined(
                *p_, tilt.map(ellipsePath(Cx, t + 1, 13, 2.8)).subtracted(tilt.map(hatPath)), hat);
            break;
        }
        case Hat::Wreath: {
            QPainterPath leaves;
            for (int i = 0; i < 8; ++i) {
                // Eight leaves span the top of the head from 0.97 Pi on the left to 0.025 Pi on
                // the right, and the five flowers below are spaced over them independently.
                const qreal angle = Pi * (0.97 - i * 0.135);
                const qreal x = Cx + (hw_ + 0.5) * std::cos(angle);
                const qreal y = hy_ - (hh_ - 1) * std::sin(angle);
                leaves = leaves.united(ellipsePath(x, y, 2.3, 1.5));
            }
            fillOutlined(*p_, leaves, QColor(0x4c, 0xa8, 0x4c), 1);
            for (int i = 0; i < 5; ++i) {
                const qreal angle = Pi * (0.9 - i * 0.2);
                const qreal x = Cx + (hw_ + 0.5) * std::cos(angle);
                const qreal y = hy_ - (hh_ - 0.5) * std::sin(angle);
                QPainterPath flower;
                for (int petal = 0; petal < 5; ++petal) {
                    const qreal a = petal * 2 * Pi / 5;
                    flower = flower.united(
                        ellipsePath(x + 1.7 * std::cos(a), y + 1.7 * std::sin(a), 1.5, 1.5));
                }
                fillOutlined(*p_, flower, i % 2 == 0 ? hat : QColor(0xff, 0xb3, 0xd1), 0.9);
                fillOutlined(*p_, ellipsePath(x, y, 1, 1), trim, 0);
            }
            break;
        }
        }
    }

    // Extras are painted last, over hair and hat, and are tested one by one so that they combine
    // freely.
    void drawExtras() {
        if (has(Earrings)) {
            for (const qreal side : {-1.0, 1.0}) {
                // The place comes from the head and not from the ear, so earrings also show on a
                // villager whose ears are hidden. Ink under narrower gold gives the ring its edge.
                strokeLine(*p_, ellipsePath(Cx + side * (hw_ - 0.5), eyeY_ + 7, 1.8, 2.2), Ink,
                           2.2);
                strokeLine(*p_, ellipsePath(Cx + side * (hw_ - 0.5), eyeY_ + 7, 1.8, 2.2), Gold,
                           1.1);
            }
        }
        if (has(Plaster)) {
            QPainterPath plaster;
            // The plaster is built round the origin, so that the transform can turn it about its
            // own centre before moving it to the cheek. The pad uses the same transform and stays
            // aligned.
            plaster.addRoundedRect(QRectF(-3.5, -1.4, 7, 2.8), 1, 1);
            const QTransform place =
                QTransform().translate(Cx + hw_ * 0.55, mouthY_ - 3).rotate(-30);
            fillOutlined(*p_, place.map(plaster), QColor(0xf3, 0xd6, 0xa8), 1);
            fillOutlined(*p_, place.map(rectPath(-1.2, -1.4, 2.4, 2.8)), QColor(0xe4, 0xb8, 0x85),
                         0);
        }
        if (has(Necklace)) {
            QPainterPath chain;
            chain.moveTo(Cx - 6.5, 48.5);
            chain.quadTo(Cx, 55, Cx + 6.5, 48.5);
            strokeLine(*p_, chain, Gold, 1.2);
            // The chain's lowest point is 51.75 and the pendant starts at 50.7, so the two
            // overlap. The stone takes the hat's trim colour, which therefore matters for a
            // necklace too.
            fillOutlined(*p_, ellipsePath(Cx, 53, 2, 2.3), QColor(c_.hatTrim), 1);
        }
        if (has(BowTie)) {
            QPainterPath bow;
            // The left loop tapers to a point at the middle, and the knot painted last covers the
            // place where the loops touch.
            bow.moveTo(Cx, 49);
            bow.lineTo(Cx - 6, 46);
            bow.lineTo(Cx - 6, 52.5);
            bow.closeSubpath();
            fillOutlined(*p_, symmetric(bow), QColor(0xd4, 0x2a, 0x3a), 1.2);
            fillOutlined(*p_, ellipsePath(Cx, 49.2, 1.8, 1.8), QColor(0xa8, 0x1c, 0x2a), 1);
        }
    }

    // Not owned: the caller's Character has to stay alive as long as this object.
    const Character& c_;
    // Points at the painter local to render and is null outside that call, so a drawing method
    // must not run on its own.
    QPainter* p_ = nullptr;
    // Half the head's width and height and the y of its centre. They are set by setHead, together
    // with the values derived from them, and stay fixed afterwards.
    qreal hw_ = 0;
    qreal hh_ = 0;
    qreal hy_ = 0;
    qreal eyeY_ = 0;
    qreal eyeDx_ = 0;
    qreal noseY_ = 0;
    qreal mouthY_ = 0;
};

} // namespace

// The list is built on the first call and shared from then on, so references to its entries stay
// valid. Rows are filled by position: colours follow the feature they belong to, as 0xAARRGGBB,
// and 0 stands where the chosen variant doesn't read one. Hair colour is needed even for the bald,
// since brows take it.
const std::vector<Character>& cast() {
    // clang-format off
    static const std::vector<Character> villagers{
        {"Brannoc the smith", Head::Square, 0xffd59a6a, Ears::Round, Hair::Bald, 0xff2a2220,
         Hat::None, 0, 0, Eyes::Dots, 0, Brows::Bushy, Nose::Round, Mouth::Grin,
         FacialHair::Beard, 0xff2a2220, Clothes::Apron, 0xff7d8a96, 0xff8b5a2b, NoExtras},
        {"Queen Ysolde", Head::Oval, 0xfff8d5bc, Ears::Hidden, Hair::Long, 0xff2e2440,
         Hat::Crown, 0xfff2c230, 0xffd62a3a, Eyes::Big, 0xff2f7fd8, Brows::Arched, Nose::Button,
         Mouth::Lips, FacialHair::None, 0, Clothes::Gown, 0xffc0283a, 0xfff2c230,
         Earrings | Necklace},
        {"Merrow the wizard", Head::Long, 0xfff2c2a8, Ears::Round, Hair::Short, 0xffeeeeee,
         Hat::Wizard, 0xff3558c8, 0xffffd43b, Eyes::Glasses, 0, Brows::Bushy, Nose::Button,
         Mouth::Smile, FacialHair::LongBeard, 0xfff4f4f4, Clothes::Robe, 0xff3558c8, 0xffffd43b,
         NoExtras},
        {"Pip the goblin", Head::WideJaw, 0xff8dc63f, Ears::BigPointy, Hair::Tuft, 0xff3b2a1a,
         Hat::None, 0, 0, Eyes::Big, 0xfff5d000, Brows::Raised, Nose::Pointy, Mouth::Fangs,
         FacialHair::None, 0, Clothes::Vest, 0xff7b4a26, 0xffd8c9a3, NoExtras},
        {"Sir Tobin", Head::Round, 0xfff5c9ae, Ears::Hidden, Hair::Short, 0xff7a4a22,
         Hat::Helmet, 0xffa9b4bf, 0xffd42a2a, Eyes::Dots, 0, Brows::Angry, Nose::Button,
         Mouth::Smirk, FacialHair::Moustache, 0xff7a4a22, Clothes::Armour, 0xff2350a8,
         0xfff2c230, NoExtras},
        {"Griselda the witch", Head::Pointed, 0xffbfd79a, Ears::Hidden, Hair::Wild, 0xff7d3c98,
         Hat::Witch, 0xff3a3346, 0xff9b59b6, Eyes::Wink, 0xffd8a200, Brows::Arched, Nose::Hooked,
         Mouth::Smirk, FacialHair::None, 0, Clothes::Robe, 0xff5b3a73, 0xff8fbf3f, Wart},
        {"Dumpling the baker", Head::Chubby, 0xfff6c2a4, Ears::Round, Hair::Short, 0xffd8792a,
         Hat::Toque, 0xffffffff, 0xffe9e9e9, Eyes::Dots, 0, Brows::Arched, Nose::Round,
         Mouth::Smile, FacialHair::Handlebar, 0xffd8792a, Clothes::Jacket, 0xfff8f8f8,
         0xffd23c3c, RosyCheeks | Scarf},
        {"Lirien the fairy", Head::Oval, 0xffe9cdf4, Ears::Pointy, Hair::Bun, 0xfff47eb5,
         Hat::Wreath, 0xffffffff, 0xffffd43b, Eyes::Big, 0xff1fb5a8, Brows::None, Nose::Button,
         Mouth::Smile, FacialHair::None, 0, Clothes::Gown, 0xff8ee0c8, 0xfff47eb5, Wings},
        {"Hetty the farmer", Head::Round, 0xfff7cfb0, Ears::Round, Hair::Pigtails, 0xffe0562a,
         Hat::Straw, 0xffeac25e, 0xff3f8fd1, Eyes::Dots, 0, Brows::Raised, Nose::Button,
         Mouth::Grin, FacialHair::None, 0, Clothes::Overalls, 0xff3f6fb5, 0xfff2d14b, Freckles},
        {"Captain Grimble", Head::WideJaw, 0xffc68456, Ears::Round, Hair::Short, 0xff9a9a9a,
         Hat::Captain, 0xff1f2e5a, 0xffe8b923, Eyes::Patch, 0, Brows::Bushy, Nose::Round,
         Mouth::Frown, FacialHair::Beard, 0xffb4b4b4, Clothes::Jacket, 0xff1f2e5a, 0xffffffff,
         NoExtras},
        {"Fen the minstrel", Head::Oval, 0xff7a4a2e, Ears::Round, Hair::Curly, 0xff2b1b12,
         Hat::Beret, 0xffd43a3a, 0xfffafafa, Eyes::Sleepy, 0, Brows::Raised, Nose::Button,
         Mouth::Singing, FacialHair::None, 0, Clothes::Stripes, 0xfff28c28, 0xffffe08a,
         NoExtras},
        {"Rowan the ranger", Head::Long, 0xffa8693f, Ears::Hidden, Hair::Short, 0xff5a2e1a,
         Hat::Hood, 0xff3e8e41, 0xff2d6a30, Eyes::Dots, 0, Brows::Angry, Nose::Button,
         Mouth::Smirk, FacialHair::Stubble, 0xff3a2a20, Clothes::Vest, 0xff6b4226, 0xff3e8e41,
         NoExtras},
        {"Mother Maud", Head::Round, 0xfff7d3ba, Ears::Hidden, Hair::Bald, 0xff8a6a50,
         Hat::Wimple, 0xffffffff, 0xff30407a, Eyes::Big, 0xff7a4a22, Brows::Arched, Nose::Button,
         Mouth::Smile, FacialHair::None, 0, Clothes::Robe, 0xff30407a, 0xffffffff,
         RosyCheeks | Necklace},
        {"Gruk the troll", Head::WideJaw, 0xff7fa0b5, Ears::Round, Hair::Mohawk, 0xfff0782a,
         Hat::None, 0, 0, Eyes::Dots, 0, Brows::Angry, Nose::Snout, Mouth::Frown,
         FacialHair::None, 0, Clothes::Tunic, 0xff2f8f8a, 0xff9a7a52, Tusks | Earrings},
        {"Bess the innkeeper", Head::Oval, 0xffe2a878, Ears::Hidden, Hair::Long, 0xff6b3e1e,
         Hat::Headscarf, 0xffd33f49, 0xffffffff, Eyes::Big, 0xff3fa34d, Brows::Arched,
         Nose::Button, Mouth::Grin, FacialHair::None, 0, Clothes::Tunic, 0xfff2c14e, 0xffffffff,
         Earrings | RosyCheeks},
        {"Tam the stable boy", Head::Round, 0xfff2bc94, Ears::Round, Hair::Spiky, 0xfff7d43a,
         Hat::None, 0, 0, Eyes::Big, 0xff8a5a2a, Brows::Raised, Nose::Button, Mouth::Grin,
         FacialHair::None, 0, Clothes::Stripes, 0xffd9363e, 0xffffffff, Plaster},
        {"Mayor Whiskers", Head::Round, 0xfff29a38, Ears::Cat, Hair::Bald, 0xffc06a1a,
         Hat::TopHat, 0xff2b2b33, 0xffc0283a, Eyes::Cat, 0xff8cd23c, Brows::None, Nose::Cat,
         Mouth::Cat, FacialHair::Whiskers, 0, Clothes::Jacket, 0xff7b2e5a, 0xffffffff,
         BowTie | Monocle},
    };
    // clang-format on
    return villagers;
}

// The Portrait lives just for this expression, so its reference to the character doesn't outlast
// the call, and the image is returned by value.
QImage drawPortrait(const Character& character) {
    return Portrait(character).render();
}

} // namespace art
