/*
 * Checks the bitmap, PNG and JPEG picture classes, the clipboard, the image and paint box
 * controls, and the direct bitmap reader and writer, whose results must match those of Qt's own.
 * Several tests start from the two-coloured picture that sample() builds, save it and look at
 * single pixels after reading it back. Qt Test runs the private slots one after the other on one
 * object, and a slot ending in _data supplies the rows for the slot it is named after. Most files
 * go into one folder kept for the whole run, so a new test needs file names of its own.
 */
#include "Canvas.h"
#include "FailureReason.h"
#include "file_size_limit.h"
#include "PaintControls.h"
#include "screenshot.h"
#include "testmain.h"

#include <QImage>
#include <QDir>
#include <QFile>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void jpeg_and_png_readers_are_present();
    void round_trip_data();
    void round_trip();
    void bitmap_saved_as_qxr_loads_by_content();
    void bitmap_file_is_a_windows_bitmap();
    void bad_files_raise();
    void full_disk_keeps_the_old_picture_data();
    void full_disk_keeps_the_old_picture();
    void picture_states_and_assign();
    void bitmap_size_keeps_drawing_and_fills_white();
    void clipboard();
    void image_control_canvas_and_autosize();
    void paint_box_paints_and_keeps_outside_drawing();
    void paint_box_canvas_follows_resizes();
    void written_picture_is_what_the_file_reads_back_data();
    void written_picture_is_what_the_file_reads_back();
    void bitmap_bytes_are_those_of_the_general_writer_data();
    void bitmap_bytes_are_those_of_the_general_writer();
    void plain_bitmap_reads_as_the_general_reader_data();
    void plain_bitmap_reads_as_the_general_reader();
    void shipped_banners_read_as_the_general_reader();
    void other_bitmaps_are_left_to_the_general_reader();

private:
    // Lives as long as the test object, so files of earlier tests are still there when a later one
    // runs. A test that lists the folder's content has to make its own.
    QTemporaryDir dir_;
};

// Gives a 30 by 20 bitmap, red on the left and blue on the right, with the two halves meeting at x
// = 15. Tests rely on this size and pick their sample points well inside a half. The caller owns
// the result.
static std::unique_ptr<TBitmap> sample()
{
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetSize(30, 20);
    bmp->Canvas()->Brush().setColor(clRed);
    bmp->Canvas()->FillRect(Rect(0, 0, 15, 20));
    bmp->Canvas()->Brush().setColor(clBlue);
    bmp->Canvas()->FillRect(Rect(15, 0, 30, 20));
    return bmp;
}

// Qt loads its JPEG support as a plugin at run time, so it can be absent although the program
// builds. When this test fails, the JPEG rows of the other tests fail for the same reason.
void TestPictures::jpeg_and_png_readers_are_present()
{
    QVERIFY(image_format_supported(QStringLiteral("JPEG")));
    QVERIFY(image_format_supported(QStringLiteral("PNG")));
    QVERIFY(image_format_supported(QStringLiteral("BMP")));
}

void TestPictures::round_trip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("format");
    // The largest difference allowed per colour channel. BMP and PNG give back exact colours,
    // while JPEG is lossy and may be off by up to 40 of 255.
    QTest::addColumn<int>("tolerance");
    QTest::newRow("bmp") << "a.bmp" << "BMP" << 0;
    QTest::newRow("png") << "a.png" << "PNG" << 0;
    QTest::newRow("jpeg") << "a.jpg" << "JPEG" << 40;
}

void TestPictures::round_trip()
{
    QFETCH(QString, file);
    QFETCH(QString, format);
    QFETCH(int, tolerance);
    const QString path = dir_.filePath(file);
    // The file name's extension decides the format written: the same bitmap becomes a PNG under
    // "a.png" and a JPEG under "a.jpg".
    sample()->SaveToFile(path);
    TPicture pic;
    pic.LoadFromFile(path);
    QVERIFY(pic.Graphic());
    QCOMPARE(pic.Graphic()->format(), format);
    QCOMPARE(pic.width(), 30);
    QCOMPARE(pic.height(), 20);
    const QImage img = pic.Graphic()->toImage();
    // Both points lie ten columns from the colour edge at x = 15, because JPEG blends colours
    // close to an edge.
    const QColor left = img.pixelColor(5, 10), right = img.pixelColor(25, 10);
    // With tolerance 0 the left point must have red 255 and blue 0. With 40, red may go down to
    // 215 and blue up to 40.
    QVERIFY(std::abs(left.red() - 255) <= tolerance && left.blue() <= tolerance);
    QVERIFY(std::abs(right.blue() - 255) <= tolerance && right.red() <= tolerance);
    // Saved again in its own format and read back.
    const QString again = dir_.filePath(QStringLiteral("again_") + file);
    pic.SaveToFile(again);
    TPicture back;
    back.LoadFromFile(again);
    QCOMPARE(back.width(), 30);
}

void TestPictures::bitmap_saved_as_qxr_loads_by_content()
{
    const QString path = dir_.filePath(QStringLiteral("b_600x200_T1.qxr"));
    // An extension that names no picture format still gives a bitmap file, and loading goes by the
    // file's bytes instead of its name.
    sample()->SaveToFile(path);
    TPicture pic;
    pic.LoadFromFile(path);
    QCOMPARE(pic.Graphic()->format(), QStringLiteral("BMP"));
    QCOMPARE(pic.Bitmap()->Canvas()->Pixels(2, 2), clRed);
    // A PNG under a ".bmp" name is still read as what it holds.
    const QString png = dir_.filePath(QStringLiteral("really_png.bmp"));
    // The format is passed explicitly, since the ".bmp" extension would otherwise choose the
    // writer and the file would not contradict its name.
    QVERIFY(sample()->toImage().save(png, "PNG"));
    pic.LoadFromFile(png);
    QCOMPARE(pic.Graphic()->format(), QStringLiteral("PNG"));
}

void TestPictures::bitmap_file_is_a_windows_bitmap()
{
    const QString path = dir_.filePath(QStringLiteral("pontixA05.bmp"));
    sample()->SaveToFile(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Thirty bytes reach just past the bits-per-pixel field, which a Windows bitmap keeps at
    // offset 28 in two bytes, low byte first. The bytes 24 and 0 give 24. The uchar casts keep a
    // byte above 127 from turning negative.
    const QByteArray head = f.read(30);
    QCOMPARE(head.left(2), QByteArray("BM"));
    const int bpp = uchar(head[28]) | (uchar(head[29]) << 8);
    QVERIFY(bpp == 24 || bpp == 32);
}

// Two kinds of error are told apart: EInOutError when the file cannot be read or there is nothing
// to save, and EInvalidGraphic when the file opens but holds no picture.
void TestPictures::bad_files_raise()
{
    TPicture pic;
    QVERIFY_THROWS_EXCEPTION(EInOutError, pic.LoadFromFile(dir_.filePath(QStringLiteral("missing.bmp"))));
    const QString junk = dir_.filePath(QStringLiteral("junk.qxr"));
    QFile f(junk);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture at all");
    // Closing writes the buffered text out; before that, the load below could find an empty file.
    f.close();
    QVERIFY_THROWS_EXCEPTION(EInvalidGraphic, pic.LoadFromFile(junk));
    // Neither failed load leaves anything half read in the picture.
    QVERIFY(pic.empty());
    TBitmap empty;
    QVERIFY_THROWS_EXCEPTION(EInOutError, empty.SaveToFile(dir_.filePath(QStringLiteral("empty.bmp"))));
}

void TestPictures::full_disk_keeps_the_old_picture_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("bitmap") << "full.bmp";
    QTest::newRow("png") << "full.png";
    QTest::newRow("jpeg") << "full.jpg";
}

// A picture saved over an older one on a full disk (the file-size limit
// stands in for it) fails with the system's reason and leaves the older file
// whole, with no half-written file beside it.
void TestPictures::full_disk_keeps_the_old_picture()
{
    QFETCH(QString, file);
    // A folder of its own, because the test later expects exactly one file in it.
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    const QByteArray old("an older picture, kept whole");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(old);
    f.close();
    // Large enough to need more than 64 bytes in each of the three formats; as a 24-bit bitmap the
    // pixels alone take 200 * 200 * 3 = 120000 bytes.
    auto big = std::make_unique<TBitmap>();
    big->SetSize(200, 200);
    big->Canvas()->Brush().setColor(clRed);
    big->Canvas()->FillRect(Rect(0, 0, 100, 200));
    QString reason;
    {
        // The limit holds for this block only. It has to be gone before the second save below,
        // which must succeed with the same picture and path.
        pontix_test::FileSizeLimit limit(64);
        // Without a working limit the save would simply succeed, and the test would fail further
        // down with a misleading message.
        QVERIFY(limit.active());
        try {
            big->SaveToFile(path);
        } catch (const EInOutError& e) {
            // If nothing is thrown, reason stays empty and the comparison after the block fails.
            reason = e.reason();
        }
    }
    QCOMPARE(reason, failure_reason_text(FailureReason::FileTooLarge));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot is
    // noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    big->SaveToFile(path);
    TPicture pic;
    pic.LoadFromFile(path);
    QCOMPARE(pic.width(), 200);
}

void TestPictures::picture_states_and_assign()
{
    TPicture pic;
    QVERIFY(pic.empty());
    // An empty picture has no graphic at all: Graphic() is null and the size is 0, so callers have
    // to test before using the pointer.
    QVERIFY(!pic.Graphic());
    QCOMPARE(pic.width(), 0);
    int changes = 0;
    pic.OnChange = [&] { ++changes; };

    auto bmp = sample();
    pic.Assign(bmp.get());
    QCOMPARE(pic.width(), 30);
    // Only that a change is reported counts here; one assignment may report it more than once.
    QVERIFY(changes > 0);
    // A copy: drawing on the source later does not reach the picture.
    bmp->Canvas()->setPixels(0, 0, clLime);
    QCOMPARE(pic.Bitmap()->Canvas()->Pixels(0, 0), clRed);

    // A PNG turns into a bitmap with the same content.
    TPngImage png;
    png.setImage(sample()->toImage());
    pic.Assign(&png);
    QCOMPARE(pic.Graphic()->format(), QStringLiteral("PNG"));
    // Bitmap() converts the picture itself and not a copy, as the format shows before and after
    // the call. The PNG format therefore has to be checked first.
    QCOMPARE(pic.Bitmap()->Canvas()->Pixels(20, 5), clBlue);
    QCOMPARE(pic.Graphic()->format(), QStringLiteral("BMP"));

    TPicture empty;
    // Assigning an empty picture is the way to clear one, and brings back the null graphic of the
    // start.
    pic.Assign(&empty);
    QVERIFY(pic.empty());
    QVERIFY(!pic.Graphic());
}

void TestPictures::bitmap_size_keeps_drawing_and_fills_white()
{
    TBitmap bmp;
    QVERIFY(bmp.empty());
    bmp.setWidth(10);
    QVERIFY(bmp.empty());  // no height yet
    bmp.setHeight(10);
    QCOMPARE(bmp.Canvas()->Pixels(9, 9), clWhite);
    bmp.Canvas()->setPixels(1, 1, clRed);
    // Growing from 10 by 10 to 20 by 20 keeps the red pixel at (1, 1), and the area gained, such
    // as (19, 19), is white.
    bmp.SetSize(20, 20);
    QCOMPARE(bmp.Canvas()->Pixels(1, 1), clRed);
    QCOMPARE(bmp.Canvas()->Pixels(19, 19), clWhite);
    bmp.setPixelFormat(pf24bit);
    QCOMPARE(bmp.pixelFormat(), pf24bit);
}

void TestPictures::clipboard()
{
    // The clipboard outlives a single test, so it is emptied before the first check and again at
    // the end.
    clipboard_clear();
    QVERIFY(!clipboard_has_bitmap());
    TPicture got;
    // With nothing to fetch, the call reports false instead of raising.
    QVERIFY(!clipboard_get_picture(got));
    TPicture pic;
    // The sample is destroyed at the end of this statement. That is fine because Assign copies the
    // content and keeps no pointer to its source.
    pic.Assign(sample().get());
    clipboard_put_picture(pic);
    QVERIFY(clipboard_has_bitmap());
    QVERIFY(clipboard_get_picture(got));
    QCOMPARE(got.width(), 30);
    QCOMPARE(got.Bitmap()->Canvas()->Pixels(25, 3), clBlue);
    clipboard_clear();
    QVERIFY(!clipboard_has_bitmap());
}

void TestPictures::image_control_canvas_and_autosize()
{
    TImage img;
    img.setBounds(0, 0, 50, 40);
    // An empty picture gets a white bitmap of the control's size on first use.
    TCanvas* c = img.Canvas();
    QCOMPARE(img.Picture()->width(), 50);
    QCOMPARE(c->Pixels(49, 39), clWhite);
    c->Brush().setColor(clRed);
    c->FillRect(Rect(0, 0, 10, 10));
    // What is drawn through the control's canvas is found in its picture's bitmap; the two are not
    // separate images.
    QCOMPARE(img.Picture()->Bitmap()->Canvas()->Pixels(5, 5), clRed);

    // With AutoSize on, the control follows each picture assigned, here from 50 by 40 down to the
    // sample's 30 by 20. An empty picture has no size to follow.
    img.setAutoSize(true);
    img.Picture()->Assign(sample().get());
    QCOMPARE(img.width(), 30);
    QCOMPARE(img.height(), 20);
    TPicture blank;
    img.Picture()->Assign(&blank);
    QCOMPARE(img.width(), 30);  // keeps the last size
    QVERIFY(img.Picture()->empty());

    // Stretched: the picture fills the control.
    TImage shown;
    // Twice the sample's 30 by 20, so the stretched colour edge lies at x = 30. The point (57, 37)
    // lies outside an unstretched picture and is blue only if the stretch works.
    shown.setBounds(0, 0, 60, 40);
    shown.setStretch(true);
    shown.Picture()->Assign(sample().get());
    const QImage grab = shown.grab().toImage();
    QCOMPARE(grab.pixelColor(2, 2), QColor(Qt::red));
    QCOMPARE(grab.pixelColor(57, 37), QColor(Qt::blue));
    pontix_test::save_screenshot(&shown, QStringLiteral("pictures_image_stretch"));
}

void TestPictures::paint_box_paints_and_keeps_outside_drawing()
{
    QWidget form;
    // Declared after the form and therefore destroyed before it. A parent widget deletes the
    // children it still has, which must not happen to one on the stack.
    TPaintBox box(&form);
    box.setBounds(0, 0, 80, 60);
    box.setColor(clWhite);
    int paints = 0;
    box.OnPaint = [&](TObject*) {
        ++paints;
        box.Canvas()->Brush().setColor(clYellow);
        box.Canvas()->FillRect(Rect(0, 0, 10, 10));
    };
    // Repaint runs OnPaint before it returns, even though the form is not shown, so the count can
    // be checked at once.
    box.Repaint();
    QCOMPARE(paints, 1);
    QCOMPARE(box.Canvas()->Pixels(5, 5), clYellow);
    // The background is filled with the control's colour before OnPaint runs, which leaves white
    // wherever the handler draws nothing.
    QCOMPARE(box.Canvas()->Pixels(79, 59), clWhite);

    // Drawn outside OnPaint: stays on screen until the next paint.
    box.Canvas()->Pen().setColor(clBlue);
    box.Canvas()->MoveTo(20, 30);
    box.Canvas()->LineTo(70, 30);
    // Grabbing the control shows its backing image without running OnPaint: the count goes from 1
    // to 2 only with the Repaint that follows.
    QCOMPARE(box.grab().toImage().pixelColor(40, 30), QColor(Qt::blue));
    box.Repaint();
    QCOMPARE(paints, 2);
    QCOMPARE(box.Canvas()->Pixels(40, 30), clWhite);

    // The backing image follows the control's size.
    box.setBounds(0, 0, 120, 90);
    box.Repaint();
    QCOMPARE(box.Canvas()->ClipRect(), Rect(0, 0, 120, 90));
}

// Code draws into the canvas between paints: after a resize it finds the
// new size at once, with what the last paint drew where it still fits; a
// size that goes and comes back leaves the picture as it was.
void TestPictures::paint_box_canvas_follows_resizes()
{
    QWidget form;
    form.resize(300, 200);
    TPaintBox box(&form);
    box.setBounds(0, 0, 80, 60);
    box.setColor(clWhite);
    int paints = 0;
    box.OnPaint = [&](TObject*) {
        ++paints;
        box.Canvas()->Brush().setColor(clYellow);
        box.Canvas()->FillRect(Rect(0, 0, 10, 10));
        // This second rectangle lies in the corner that a shrink to 40 by 30 cuts off, so it shows
        // whether the picture survives shrinking and growing back.
        box.Canvas()->FillRect(Rect(70, 50, 80, 60));
    };
    form.show();
    // Posted paint events reach only a window that is on screen, and the resize check below waits
    // for such an event.
    QVERIFY(QTest::qWaitForWindowExposed(&form, 60000));
    box.Repaint();
    // Showing the form may already have painted any number of times, so later checks compare with
    // this count and not with a fixed one.
    const int painted = paints;

    // There and back before the next paint: the picture stands unchanged.
    box.setBounds(0, 0, 40, 30);
    box.setBounds(0, 0, 80, 60);
    QCOMPARE(box.Canvas()->ClipRect(), Rect(0, 0, 80, 60));
    QCOMPARE(box.Canvas()->Pixels(5, 5), clYellow);
    QCOMPARE(box.Canvas()->Pixels(75, 55), clYellow);

    // Larger: drawn into at once at the new size, the old picture kept
    // where it fits and the rest in the control's colour.
    box.setBounds(0, 0, 120, 90);
    QCOMPARE(box.Canvas()->ClipRect(), Rect(0, 0, 120, 90));
    QCOMPARE(box.Canvas()->Pixels(5, 5), clYellow);
    QCOMPARE(box.Canvas()->Pixels(75, 55), clYellow);
    QCOMPARE(box.Canvas()->Pixels(110, 80), clWhite);
    box.Canvas()->Pen().setColor(clBlue);
    box.Canvas()->MoveTo(90, 85);
    box.Canvas()->LineTo(119, 85);
    QCOMPARE(box.Canvas()->Pixels(100, 85), clBlue);
    // Using the canvas at its new size did not run OnPaint; the yellow seen above was carried over
    // from the last paint.
    QCOMPARE(paints, painted);

    // The resize still brings the full paint, at the new size.
    QTRY_VERIFY_WITH_TIMEOUT(paints > painted, 60000);
    QCOMPARE(box.grab().size(), QSize(120, 90));
    // The full paint starts from the background again, so the blue line drawn between paints is
    // gone.
    QCOMPARE(box.Canvas()->Pixels(100, 85), clWhite);
    QCOMPARE(box.Canvas()->Pixels(75, 55), clYellow);

    // Smaller while a paint is due anyway: the canvas has the new size,
    // and the paint that follows draws it whole.
    box.Invalidate();
    box.setBounds(0, 0, 50, 40);
    QCOMPARE(box.Canvas()->ClipRect(), Rect(0, 0, 50, 40));
    box.Repaint();
    QCOMPARE(box.Canvas()->Pixels(5, 5), clYellow);
    // At 50 by 40 the second rectangle, which starts at (70, 50), is out of sight and this corner
    // shows plain background.
    QCOMPARE(box.Canvas()->Pixels(45, 35), clWhite);
}

void TestPictures::written_picture_is_what_the_file_reads_back_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelFormat");
    // Whether the written picture can be handed out from memory. JPEG changes the pixels and the
    // 256-colour bitmap is not kept either, so for those a null image is expected.
    QTest::addColumn<bool>("kept");
    QTest::newRow("bitmap") << "bild.bmp" << int(pfDevice) << true;
    QTest::newRow("bitmap under another extension") << "bild.qxr" << int(pf24bit) << true;
    QTest::newRow("png") << "bild.png" << int(pfDevice) << true;
    QTest::newRow("jpeg: not the same pixels") << "bild.jpg" << int(pfDevice) << false;
    QTest::newRow("256 colours") << "bild8.bmp" << int(pf8bit) << false;
}

// A picture the program wrote is the picture reading its file gives, pixel
// for pixel and in the same format, until the file changes.
void TestPictures::written_picture_is_what_the_file_reads_back()
{
    QFETCH(QString, name);
    QFETCH(int, pixelFormat);
    QFETCH(bool, kept);
    const QString path = dir_.filePath(name);
    TBitmap bmp;
    bmp.SetSize(120, 90);
    bmp.setPixelFormat(TPixelFormat(pixelFormat));
    TCanvas& c = *bmp.Canvas();
    c.Brush().setColor(clTeal);
    c.Ellipse(10, 10, 100, 80);
    c.Pen().setColor(clRed);
    c.MoveTo(0, 89);
    c.LineTo(119, 0);
    c.Font().setColor(clBlue);
    c.TextOut(20, 30, QStringLiteral("12,5 kN"));
    bmp.SaveToFile(path);
    const QImage memory = picture_written_to(path);
    QCOMPARE(memory.isNull(), !kept);
    if (!kept)
        return;
    QImageReader reader(path);
    // Needed for the ".qxr" row, whose extension tells the reader nothing about the format.
    reader.setDecideFormatFromContent(true);
    const QImage read = reader.read();
    // Comparing the format on its own tells a wrong format from wrong pixels when the test fails.
    QCOMPARE(memory.format(), read.format());
    QCOMPARE(memory, read);
    // Relative and absolute names of the file alike.
    QCOMPARE(picture_written_to(QDir::current().relativeFilePath(path)), read);
    // The file replaced or gone: nothing kept stands in for it.
    QFile::remove(path);
    QVERIFY(picture_written_to(path).isNull());
    bmp.SaveToFile(path);
    QVERIFY(!picture_written_to(path).isNull());
    {
        // The inner block closes the file, and so writes the byte out, before the check. One byte
        // added at the end is enough for the kept picture to be dropped.
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write("x");
    }
    QVERIFY(picture_written_to(path).isNull());
}

void TestPictures::bitmap_bytes_are_those_of_the_general_writer_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Zero leaves the image at the resolution Qt gives it by default.
    QTest::addColumn<int>("dotsPerMeter");
    // Widths of every padding a row can need; with and without a resolution.
    QTest::newRow("row of 12 bytes, no padding") << 4 << 3 << 0;
    QTest::newRow("one pixel") << 1 << 1 << 0;
    QTest::newRow("row padded by 1") << 5 << 7 << 3780;
    QTest::newRow("row padded by 2") << 6 << 2 << 0;
    QTest::newRow("row padded by 3") << 7 << 5 << 11811;
    // A row takes 661 * 3 = 1983 bytes and is padded to 1984, as bitmap rows have to end on a
    // multiple of four.
    QTest::newRow("report drawing shape") << 661 << 781 << 0;
}

// The bitmap file of a drawing is the file the general image writer makes,
// byte for byte: other programs read it the same way as before.
void TestPictures::bitmap_bytes_are_those_of_the_general_writer()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dotsPerMeter);
    QImage image(width, height, QImage::Format_RGB32);
    // Seeded from the size, so each row of the table gets the same pixels on every run and a
    // failure can be repeated. For 5 by 7 the seed is 5007.
    QRandomGenerator random(uint(width * 1000 + height));
    // The top byte is forced to FF, which the RGB32 format expects in each pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    if (dotsPerMeter) {
        image.setDotsPerMeterX(dotsPerMeter);
        // Half the horizontal value, for instance 1890 beside 3780, so that exchanging the two
        // axes would be noticed.
        image.setDotsPerMeterY(dotsPerMeter / 2);
    }
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(QImageWriter(&buffer, "BMP").write(image));
    const QByteArray bytes = bitmap_file_bytes(image);
    QCOMPARE(bytes.size(), expected.size());
    QVERIFY(bytes == expected);
    // Any other pixel format is left to the general writer.
    QVERIFY(bitmap_file_bytes(image.convertToFormat(QImage::Format_ARGB32)).isEmpty());
    QVERIFY(bitmap_file_bytes(QImage()).isEmpty());
}

void TestPictures::plain_bitmap_reads_as_the_general_reader_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dotsPerMeter");
    QTest::newRow("row of 12 bytes, no padding") << 4 << 3 << 0;
    QTest::newRow("one pixel") << 1 << 1 << 0;
    QTest::newRow("row padded by 1") << 5 << 7 << 3780;
    QTest::newRow("row padded by 2") << 6 << 2 << 0;
    QTest::newRow("row padded by 3") << 7 << 5 << 11811;
    // 600 * 3 = 1800 bytes per row need no padding; the vertical resolution becomes 2835 / 2 =
    // 1417.
    QTest::newRow("banner shape") << 600 << 200 << 2835;
}

// Pixels, format and resolution as the general reader gives them.
void TestPictures::plain_bitmap_reads_as_the_general_reader()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dotsPerMeter);
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(uint(width * 7 + height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    if (dotsPerMeter) {
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter / 2);
    }
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(QImageWriter(&buffer, "BMP").write(image));
    const QImage expected = QImage::fromData(file, "BMP");
    const QImage read = read_plain_bitmap(file);
    QCOMPARE(read.format(), expected.format());
    QCOMPARE(read.size(), expected.size());
    QVERIFY(read == expected);
    // Also compared with the image first written, which shows that the colours survive the file
    // and not merely that both readers agree.
    QVERIFY(read == image);
    QCOMPARE(read.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(read.dotsPerMeterY(), expected.dotsPerMeterY());
}

// The start page's banners as shipped.
void TestPictures::shipped_banners_read_as_the_general_reader()
{
    for (int k = 1; k <= 5; ++k) {
        // The banners are read from the source tree, so the test needs that tree and not just the
        // built program.
        const QString path = QDir(pontix_test::source_dir())
                                 .filePath(QStringLiteral("data/install/Data/b_600x200_T%1.qxr").arg(k));
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        const QImage read = read_plain_bitmap(f.readAll());
        // The format is named because the ".qxr" extension does not tell it.
        const QImage expected(path, "BMP");
        // Checked before the comparison, since two null images would count as equal.
        QVERIFY(!read.isNull());
        QCOMPARE(read.format(), expected.format());
        QVERIFY2(read == expected, qPrintable(path));
        QCOMPARE(read.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(read.dotsPerMeterY(), expected.dotsPerMeterY());
    }
}

void TestPictures::other_bitmaps_are_left_to_the_general_reader()
{
    QImage image(9, 4, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    const QByteArray plain = bitmap_file_bytes(image);
    // The unchanged file must be accepted first; otherwise the rejections below would prove
    // nothing about the one thing altered in each case.
    QVERIFY(!read_plain_bitmap(plain).isNull());
    // Returns a copy of the plain file with one 32-bit field replaced, low byte first as bitmap
    // headers store it. The value -4 becomes the bytes FC FF FF FF.
    auto with32 = [&plain](int at, qint32 v) {
        QByteArray b = plain;
        for (int i = 0; i < 4; ++i)
            b[at + i] = char(quint32(v) >> (8 * i));
        return b;
    };
    QByteArray eightBits;
    QBuffer buffer(&eightBits);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(QImageWriter(&buffer, "BMP").write(image.convertToFormat(QImage::Format_Indexed8)));
    // In the header, offset 22 holds the height, where a negative value means rows stored top
    // down, and offset 30 holds the compression. The last case lacks a single byte of the final
    // row's padding: 9 pixels take 27 bytes, padded to 28.
    const QList<std::pair<const char*, QByteArray>> others = {
        {"no file", QByteArray()},
        {"not a bitmap", QByteArray("PNG and then some bytes to pass the header length of a bitmap file")},
        {"rows top down", with32(22, -4)},
        {"8 bits with a colour table", eightBits},
        {"compressed", with32(30, 1)},
        {"rows cut short", plain.left(plain.size() - 1)},
    };
    // A null image tells the caller to turn to the general reader. The text beside each case is
    // printed when that case fails.
    for (const auto& [what, bytes] : others)
        QVERIFY2(read_plain_bitmap(bytes).isNull(), what);
}

// The class is declared in a .cpp file, so moc's output for it is included after it; without that
// the program does not link.
PONTIX_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
