// Colours keep the old 0x00BBGGRR numbers; fonts convert points and pixel
// heights at 96 dpi.
#include "Graphics.h"
#include "testmain.h"

#include <QFontMetrics>

class TestGraphics : public QObject {
    Q_OBJECT
private slots:
    void colours_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<QColor>("expected");
        // 49407 is 0x00C0FF: the lowest byte, 255, is red, the next, 192, is green, and blue is 0.
        QTest::newRow("orange 49407") << 49407 << QColor(255, 192, 0);
        QTest::newRow("red") << int(clRed) << QColor(255, 0, 0);
        QTest::newRow("navy") << int(clNavy) << QColor(0, 0, 128);
        QTest::newRow("window") << int(clWindow) << QColor(255, 255, 255);
        QTest::newRow("RGB") << RGB(1, 2, 3) << QColor(1, 2, 3);
    }
    void colours()
    {
        QFETCH(int, colour);
        QFETCH(QColor, expected);
        QCOMPARE(to_qcolor(colour), expected);
        // The way back is checked only for numbers from 0 up, since a QColor holds just the
        // resulting colour and not a negative number that stood for it.
        if (colour >= 0)
            QCOMPARE(from_qcolor(expected), colour);
    }

    void font_sizes()
    {
        TFont f;
        QCOMPARE(f.qfont().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(f.qfont().pixelSize(), 11);  // 8 pt at 96 dpi
        QCOMPARE(f.height(), -11);
        f.setHeight(-14);
        QCOMPARE(f.qfont().pixelSize(), 14);
        QCOMPARE(f.height(), -14);
        // 14 pixels are 14 * 72 / 96 = 10.5 points, rounded up to 11.
        QCOMPARE(f.size(), 11);
        f.setSize(8);
        QCOMPARE(f.height(), -11);
        int changes = 0;
        f.OnChange = [&] { ++changes; };
        f.setHeight(-20);
        // Setting the same height again is no change, so OnChange runs once for the two calls.
        f.setHeight(-20);
        QCOMPARE(changes, 1);
    }

    // A measured width is the metrics' own, and a font changed after a
    // measurement measures anew: asked first in one font, then in others,
    // then again in the first.
    void text_widths_follow_the_font()
    {
        const QString text = QStringLiteral("Fk vorhanden [kN]");
        TFont f;
        // The reference value, measured by Qt directly with the font's current qfont().
        const auto measured = [&](const TFont& font) { return QFontMetrics(font.qfont()).horizontalAdvance(text); };
        const int plain = f.text_width(text);
        QCOMPARE(plain, measured(f));
        f.setSize(14);
        QCOMPARE(f.text_width(text), measured(f));
        QVERIFY(f.text_width(text) > plain);
        f.setStyle(fsBold);
        QCOMPARE(f.text_width(text), measured(f));
        // Holds whether or not this font is installed, because both sides measure with the same
        // qfont().
        f.setName(QStringLiteral("Tahoma"));
        QCOMPARE(f.text_width(text), measured(f));
        f.setHeight(-9);
        QCOMPARE(f.text_width(text), measured(f));
        QCOMPARE(f.text_width(QString()), 0);
        TFont again;
        // A new font with the default settings must get the first width again, although other
        // fonts have measured the same text since.
        QCOMPARE(again.text_width(text), plain);
        const QString longer = text + QLatin1Char('x');
        // Another text in the same font must get its own width and not that of the text measured
        // just before.
        QCOMPARE(again.text_width(longer), QFontMetrics(again.qfont()).horizontalAdvance(longer));
    }
};

PONTIX_TEST_MAIN(TestGraphics)
#include "tst_graphics.moc"
