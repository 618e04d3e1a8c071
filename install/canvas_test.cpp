#include "install/canvas.h"

#include <gtest/gtest.h>

#include "install/progress_box.h"

namespace install {
namespace {

QRgb At(const QImage &img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

QImage Box(int value, bool update = false) {
    QImage img(215, 24, QImage::Format_RGB32);
    img.fill(Qt::white);
    PaintSizeBox(img, img.rect(), value, update);
    return img;
}

bool HasColour(const QImage &img, QRgb c) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (At(img, x, y) == c) return true;
    return false;
}

constexpr QRgb kXorWhite = 0x8080FF;  // white under the olive bar

TEST(SizeBox, TheBarCoversItsShareAndChangesWhatIsUnder) {
    const QImage none = Box(0), half = Box(500), full = Box(1000);
    EXPECT_EQ(At(none, 10, 6), 0xFFFFFFu);
    EXPECT_EQ(At(half, 10, 6), kXorWhite);
    EXPECT_EQ(At(half, 107, 5), kXorWhite);  // bar right = 4 + round(207 * 0.5) = 108
    EXPECT_EQ(At(half, 109, 5), 0xFFFFFFu);
    EXPECT_EQ(At(full, 209, 6), kXorWhite);
    EXPECT_EQ(At(full, 10, 20), 0xFFFFFFu);           // the bar stops 4 pixels above the bottom
    EXPECT_TRUE(HasColour(none, 0x0000FF));           // the percentage in blue
    EXPECT_EQ(At(none, 0, 10), 0x000000u);            // the outline
    EXPECT_EQ(At(none, 1, 10), 0x808080u);            // the shadow side
    EXPECT_EQ(At(none, 213, 10), 0xC0C0C0u);          // the face side
    EXPECT_EQ(At(Box(500, true), 0, 10), 0xFFFFFFu);  // a value change draws no frame
}

TEST(SizeBox, TheBoxKeepsItsValueWithinRange) {
    ProgressBox box;
    box.resize(215, 24);
    box.SetValue(-20);
    EXPECT_EQ(box.Value(), 0);
    box.SetValue(5000);
    EXPECT_EQ(box.Value(), 1000);
    EXPECT_EQ(At(box.Canvas(), 209, 6), kXorWhite);
}

TEST(Background, SixtyFiveBandsFromBlueToBlack) {
    QImage img(100, 700, QImage::Format_RGB32);
    img.fill(Qt::white);
    PaintGradient(img, 100, 600);  // bands of (600 + 64) / 65 = 10 pixels
    EXPECT_EQ(At(img, 5, 5), 0x0000FFu);
    EXPECT_EQ(At(img, 5, 15), 0x0000FBu);
    EXPECT_EQ(At(img, 99, 635), 0x000003u);
    EXPECT_EQ(At(img, 5, 645), 0x000000u);
    EXPECT_EQ(At(img, 5, 655), 0xFFFFFFu);  // below the last band: the window's colour
}

TEST(Background, ThePictureAndItsShadow) {
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, 0xFF000000);
    picture.setPixel(1, 0, 0xFFFFFFFF);
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 200));
    DrawPicture(img, picture, img.rect(), true);
    EXPECT_EQ(At(img, 9, 5), 0x000000u);  // the shadow of the black pixel, 5 right and down
    EXPECT_EQ(At(img, 10 - 1, 4), 0x0000C8u);
    EXPECT_EQ(At(img, 4, 0), 0xFFFFFFu);  // black becomes white
    EXPECT_EQ(At(img, 5, 0), 0x0000C8u);  // white leaves the screen
    QImage plain(10, 10, QImage::Format_RGB32);
    plain.fill(QColor(0, 0, 200));
    DrawPicture(plain, picture, plain.rect(), false);
    EXPECT_EQ(At(plain, 9, 5), 0x000000u);
    EXPECT_EQ(At(plain, 4, 0), 0x0000C8u);
    QImage wide(30, 1, QImage::Format_RGB32);
    wide.fill(Qt::black);
    QImage narrow(10, 1, QImage::Format_RGB32);
    narrow.fill(Qt::white);
    DrawPicture(narrow, wide, narrow.rect(), true);  // wider than the window: centred, both sides cut
    EXPECT_EQ(At(narrow, 0, 0), 0xFFFFFFu);
}

}  // namespace
}  // namespace install
