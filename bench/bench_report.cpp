// A statics-sized report: 500 data rows over about twelve pages with a
// logo in every page head and one large drawing, prepared and written to PDF.
#include "PreparedReport.h"
#include "Report.h"
#include "SysUtils.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Writes the logo, the drawing and the template into a temporary folder that is deleted with the
// fixture. It must therefore outlive each prepare and export that reads those files; the
// benchmarks declare it before the report, so it is destroyed after it.
struct Fixture {
    QTemporaryDir dir;
    QString templatePath;
    QString logo;
    QString drawing;

    Fixture()
    {
        QImage logoImage(400, 160, QImage::Format_RGB32);
        logoImage.fill(QColor(30, 90, 160));
        logo = dir.filePath("logo.png");
        logoImage.save(logo);
        // The construction drawing as the statics report writes it: 1980 x 2340, BMP.
        QImage drawingImage(1980, 2340, QImage::Format_RGB32);
        drawingImage.fill(Qt::white);
        QPainter p(&drawingImage);
        p.setPen(QPen(Qt::black, 3));
        // Sixty crossing lines: the upper ends run from x = 60 to 1830, the lower ends from 1900
        // back to 425.
        for (int i = 0; i < 60; ++i)
            p.drawLine(60 + i * 30, 100, 1900 - i * 25, 2200);
        // The painter has to let go of the image before it is saved.
        p.end();
        drawing = dir.filePath("vorschbm03.bmp");
        drawingImage.save(drawing);

        templatePath = dir.filePath("bench.xml");
        QFile f(templatePath);
        f.open(QIODevice::WriteOnly);
        // Names in square brackets are variables, most of them answered by the provider in setup;
        // Page and TotalPages have no branch there. The columns of 20, 80, 40 and 40 fill the
        // width of 180. The file is flushed and closed when f goes out of scope, before setup
        // loads it.
        f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<report>
<page margin-top="10" margin-bottom="10" margin-left="20" margin-right="10">
  <page-header height="22">
    <picture x="140" y="0" width="40" height="16" file="[logo]"/>
    <text x="0" y="2" width="130" height="8" size="14" bold="true">Statische Berechnung [Projekt]</text>
    <line x1="0" y1="20" x2="180" y2="20" width="0.3"/>
  </page-header>
  <data-band dataset="Rows" height="5.5">
    <header height="6" repeat="true">
      <text x="0" y="0" width="20" height="6" bold="true">Pos.</text>
      <text x="20" y="0" width="80" height="6" bold="true">Bauteil</text>
      <text x="100" y="0" width="40" height="6" bold="true" align="right">Fz [kN]</text>
      <text x="140" y="0" width="40" height="6" bold="true" align="right">Ausnutzung</text>
    </header>
    <text x="0" y="0" width="20" height="5.5" size="9">[Pos]</text>
    <text x="20" y="0" width="80" height="5.5" size="9">[Bauteil]</text>
    <text x="100" y="0" width="40" height="5.5" size="9" align="right">[Fz]</text>
    <text x="140" y="0" width="40" height="5.5" size="9" align="right">[u]</text>
  </data-band>
  <band height="120"><picture x="0" y="2" width="180" height="115" file="[bild01]"/></band>
  <page-footer height="8">
    <text x="0" y="2" width="180" height="5" size="8" align="right">Seite [Page] von [TotalPages]</text>
  </page-footer>
</page>
</report>
)");
    }
};

// Loads the template, sets 500 rows and installs the provider. A template that fails to load
// throws, and main does not catch it, so no timing is taken from a broken report.
void setup(Report& r, Fixture& fx)
{
    if (!r.LoadFromFile(fx.templatePath))
        throw std::runtime_error(r.lastError().toStdString());
    r.dataSet("Rows").setRangeEndCount(500);
    UserDataSet* rows = r.findDataSet("Rows");
    // Holds fx by reference and rows as a bare pointer, so both must stay valid while the report
    // can still ask for variables. Unknown names get an empty QVariant.
    r.setVariableProvider([&fx, rows](const QString& name) -> QVariant {
        const int n = rows->RecNo();
        if (name == "logo") return fx.logo;
        if (name == "bild01") return fx.drawing;
        if (name == "Projekt") return QStringLiteral("Halle 3 – Trasse Süd");
        if (name == "Pos") return QString::number(n + 1);
        if (name == "Bauteil") return QStringLiteral("Profilschiene 41/41 Stahl verzinkt, Länge %1 mm").arg(400 + n);
        // QString::number writes a point whatever the locale, hence the swap to a comma: n = 499
        // gives 62.375 and then 62,375.
        if (name == "Fz") return QString::number(0.125 * n, 'f', 3).replace('.', ',');
        if (name == "u") return QStringLiteral("%1 %").arg(n % 100);
        return {};
    });
    r.pdfExport().title = QStringLiteral("Halle 3.stk.pdf");
    r.pdfExport().subject = QStringLiteral("Pontix Statik PDF export");
}

void BM_PrepareAndExportPdf(benchmark::State& state)
{
    Fixture fx;
    Report r;
    setup(r, fx);
    const QString pdf = fx.dir.filePath("out.pdf");
    for (auto _ : state) {
        // A failed prepare skips the export. Each pass writes to the same path.
        if (!r.PrepareReport() || !r.ExportPdf(pdf))
            state.SkipWithError(r.lastError().toStdString().c_str());
    }
    // Read after the loop, so the counters describe the last pass and add nothing to the time.
    state.counters["pages"] = r.preparedPageCount();
    state.counters["pdf_kB"] = QFile(pdf).size() / 1024.0;
}
BENCHMARK(BM_PrepareAndExportPdf)->Unit(benchmark::kMillisecond);

// Layout alone; the gap to BM_PrepareAndExportPdf is roughly the cost of writing the PDF.
void BM_Prepare(benchmark::State& state)
{
    Fixture fx;
    Report r;
    setup(r, fx);
    for (auto _ : state)
        if (!r.PrepareReport())
            state.SkipWithError(r.lastError().toStdString().c_str());
    state.counters["pages"] = r.preparedPageCount();
}
BENCHMARK(BM_Prepare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform when constructed. A value already in
    // the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Follows the QApplication constructor because on Unix that adopts the locale of the
    // environment.
    use_c_numeric_locale();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
