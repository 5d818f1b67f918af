// A catalogue rail placed through the rail window, on two bearings with a
// point load at mid-span, calculated cold and then for the fire case at a
// steel temperature of 300 degC. The loads are the same in both; what
// changes is the allowable stress (the steel factor at 300 degC times
// 235 N/mm^2, no partial factors), the section modulus of the stress (the
// plastic one in the fire case) and the plastic moment the utilisation is
// measured against (yield strength at most 235, times the catalogue's
// reduction of the yield strength at that temperature).
#include "testmain.h"
#include "EndToEndStatics.h"

#include "Brandu.h"
#include "DatenNCu.h"
#include "RailsData.h"

#include <QTemporaryDir>

using namespace statics_e2e;

namespace {
// The reduction of the steel strength the fire case applies between 80 and
// 600 degC, at the temperatures this test uses.
double fire_steel_factor_at(double celsius)
{
    if (celsius == 300)
        return 0.58;
    return std::nan("");
}

// The catalogue's reduction of the yield strength (Ky) or of the elastic
// modulus (Ke) at a temperature, by linear interpolation between its
// 100-degree rows.
double catalogue_reduction(const QString& folder, double celsius, const char* column)
{
    TADOConnection db;
    db.setConnectionString(QDir(folder).filePath(QStringLiteral("pontix_SK1.db")));
    db.setReadOnly(true);
    db.Open();
    TADOQuery q(&db);
    q.setSQL(QStringLiteral("select * from abmindfaktor order by Temperatur"));
    q.Open();
    std::vector<std::pair<double, double>> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows.push_back({q.FieldByName(QStringLiteral("Temperatur")).AsFloat(), q.FieldByName(QLatin1String(column)).AsFloat()});
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i].first <= celsius && celsius <= rows[i + 1].first)
            return rows[i].second
                + (rows[i + 1].second - rows[i].second) * (celsius - rows[i].first) / (rows[i + 1].first - rows[i].first);
    return std::nan("");
}
}  // namespace

class TestFireCaseSpan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void railAtThreeHundredDegrees();
    void railForThirtyMinutes();

private:
    void place_rail_from_catalogue(const QString& designation, double length);
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestFireCaseSpan::initTestCase()
{
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);   // German texts
    Graph01->resize(1300, 700);
}

void TestFireCaseSpan::cleanupTestCase()
{
    destroy_all_forms();
}

void TestFireCaseSpan::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void TestFireCaseSpan::cleanup()
{
    ZelPlan->feuer->setTag(0);
    Statik1->Image_brand->setVisible(false);
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

// As the user does it: the strip-galvanised family, the rail's row, lying
// flat (strong axis), at x = 0 with its length, "Übernehmen".
void TestFireCaseSpan::place_rail_from_catalogue(const QString& designation, double length)
{
    TDatenmodul_NC* f = Datenmodul_NC;
    f->setTag(0);
    f->SpeedButton5->setTag(0);
    f->FormActivate(nullptr);
    f->SpeedButton2->Click();
    TADOQuery* q = DataModule1->ADOQuery_SK_NC;
    bool found = false;
    for (q->First(); !q->Eof() && !found; q->Next())
        found = q->FieldByName(QStringLiteral("Montageschiene")).AsString() == designation;
    QVERIFY2(found, qPrintable(designation));
    q->Prior();
    QCOMPARE(rail_of_current(q).designation, designation);
    f->Lage->setTag(-1);
    f->LageClick(nullptr);
    f->Edit1->setText(QStringLiteral("0"));
    f->Edit2a->setText(QStringLiteral("2000"));
    f->Edit6->setText(QString::number(length));
    f->Edit3T->setText(QStringLiteral("MS A"));
    f->BitBtn1Click(nullptr);
}

void TestFireCaseSpan::railAtThreeHundredDegrees()
{
    const QString designation = QStringLiteral("41/41/2,5");
    const RailSection rail = nc_rail_section(dir_.path(), designation);
    QVERIFY(rail.Iy > 0 && rail.Wply > 0);
    const double L = 2000, F = 1.0, g = rail.weightPerMm(), EI = rail.EI();

    start_wall_construction(2000);
    add_element("LL", {}, 0, {{"Text01", "A"}});
    add_element("FL", {}, L, {{"Text01", "B"}});
    add_element("KF", {}, L / 2, {{"Kraft1", F}, {"Richtung", 0}});
    place_rail_from_catalogue(designation, L);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(host_->messages().empty());

    const double R = F / 2 + g * L / 2;
    const double M = F * L / 4 + g * L * L / 8;
    const double w = F * L * L * L / (48 * EI) + 5 * g * L * L * L * L / (384 * EI);

    // Cold: the rail's catalogue strength (its first three digits) over
    // gammaM 1.1 and gammaF 1.35; the stress over the elastic modulus.
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    const double fyCold = rail.fy.left(3).toDouble();
    QCOMPARE(Statik1->Panel11->caption(), FormatFloat("0.0", fyCold / 1.1 / 1.35));
    E2E_FIGURE("cold reaction (table)", table_reaction_at(0), R, 0.005, 0);
    E2E_FIGURE("cold reaction A (grid)", shown_number(reaction_row(QStringLiteral("Loslager A")).vertical), R, 0, shown_tolerance(R));
    E2E_FIGURE("cold maxM", shown_number(Statik1->maxM->caption()), M, 0.005, 0.05);
    E2E_FIGURE("cold maxD", shown_number(Statik1->maxD->caption()) - 0.005, w, 0.01, 0.006);
    E2E_FIGURE("cold maxBS", shown_number(Statik1->maxBS->caption()), M / rail.Wy, 0.005, 0.05);

    // The fire case as the design pre-selection leaves it, 300 degC chosen
    // on the workbench: its click shows fy,zul and clears the results.
    ZelPlan->feuer->setTag(1);
    Statik1->Image_brand->setVisible(true);
    Statik1->RG_brand->setVisible(true);
    Statik1->RG_brand->setEnabled(true);
    Statik1->RG_brand->setItemIndex(0);
    const double factor = fire_steel_factor_at(300);
    const double fyzul = 235 * factor;   // gammaM = gammaF = 1 in the fire
    QCOMPARE(Statik1->Panel11->caption(), FormatFloat("0.0", fyzul));
    QCOMPARE(Graph01->SpeedButtonbrand->caption(), QString::fromUtf8("300 °C"));
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());
    QCOMPARE(ZelPlan->feuer1->tag(), 1);

    E2E_FIGURE("fire fy,zul (workbench)", shown_number(Statik1->Panel11->caption()), fyzul, 0, 0.05);
    E2E_FIGURE("fire fy,zul (fire window)", shown_number(brand->Panel24->caption()), fyzul, 0, 0.005);
    QCOMPARE(Graph01->Panel14->caption(), QStringLiteral("fy,zul = ") + FormatFloat("0.0", fyzul) + QStringLiteral(" N/mm^2"));
    QCOMPARE(brand->Panel9->caption(), FormatFloat("0.0000", factor));
    QCOMPARE(brand->Panel7->caption(), QStringLiteral("235"));   // the cold-worked 275 counts as 235 in a fire
    // Same loads, same reactions and moments.
    E2E_FIGURE("fire reaction (table)", table_reaction_at(0), R, 0.005, 0);
    E2E_FIGURE("fire reaction B (grid)", shown_number(reaction_row(QStringLiteral("Festlager B")).vertical), R, 0, shown_tolerance(R));
    E2E_FIGURE("fire maxM", shown_number(Statik1->maxM->caption()), M, 0.005, 0.05);
    // The stress of the fire case is taken over the plastic modulus.
    E2E_FIGURE("fire maxBS", shown_number(Statik1->maxBS->caption()), M / rail.Wply, 0.005, 0.05);
    QCOMPARE(Statik1->maxBS->color(), clBtnFace);
    // Plastic moment and utilisation of the span.
    const double ky = catalogue_reduction(dir_.path(), 300, "Ky");
    const double Mpl = 235 * ky * rail.Wply;
    E2E_FIGURE("Mpl", shown_number(brand->Panel3->caption()), Mpl, 0, 0.005);
    E2E_FIGURE("span of the largest moment", shown_number(brand->Panel21->caption()), L, 0, 0);
    E2E_FIGURE("largest moment of the span", shown_number(brand->StringGrid1->cells(4, 2)), M, 0.005, 0.005);
    E2E_FIGURE("largest deflection of the span", shown_number(brand->StringGrid1->cells(3, 2)), w, 0.01, 0.00005);
    E2E_FIGURE("utilisation %", shown_number(brand->Panel19->caption()), M * 100 / Mpl, 0.005, 0.05);
    // A steel temperature, not a duration: no deflection estimate in the
    // fire; the diagram shows the cold deflection rounded up to whole mm.
    QCOMPARE(brand->Panel20->caption(), QStringLiteral("0,0"));
    QCOMPARE(Statik1->maxD->caption(), FormatFloat("0", w + 0.5));
    // 2000 mm bending 10 mm: between L/200 and L/100, a span between
    // bearings, which the diagram warns about; nothing else is wrong.
    QVERIFY(L / w >= 100 && L / w < 200);
    QCOMPARE(Statik1->Panel16nn->caption(), rating_text(L / w));
    QCOMPARE(Statik1->Memo1->lines().list(), QStringList{"Warnung! Durchbiegung >L/200 ... <L/100"});
}

// The same rail with a light load for a fire resistance of 30 minutes: the
// steel temperature of the standard fire curve, the catalogue's reductions
// at that temperature, and the estimate of the deflection in the fire, all
// as the fire check defines them.
void TestFireCaseSpan::railForThirtyMinutes()
{
    const QString designation = QStringLiteral("41/41/2,5");
    const RailSection rail = nc_rail_section(dir_.path(), designation);
    const double L = 2000, F = 0.05, g = rail.weightPerMm();

    start_wall_construction(2000);
    add_element("LL", {}, 0, {{"Text01", "A"}});
    add_element("FL", {}, L, {{"Text01", "B"}});
    add_element("KF", {}, L / 2, {{"Kraft1", F}, {"Richtung", 0}});
    place_rail_from_catalogue(designation, L);
    if (QTest::currentTestFailed())
        return;
    ZelPlan->feuer->setTag(1);
    Statik1->Image_brand->setVisible(true);
    Statik1->RG_brand->setVisible(true);
    Statik1->RG_brand->setEnabled(true);
    Statik1->RG_brand->setItemIndex(3);   // FWD_30
    recalculate_and_show();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());

    const double M = F * L / 4 + g * L * L / 8;
    const double wCold = F * L * L * L / (48 * rail.EI()) + 5 * g * L * L * L * L / (384 * rail.EI());
    // ISO 834 after 30 minutes, and the catalogue's factors there.
    const double theta = 20 + 345 * std::log10(8 * 30.0 + 1);
    const double ky = catalogue_reduction(dir_.path(), theta, "Ky");
    const double kE = catalogue_reduction(dir_.path(), theta, "Ke");
    QCOMPARE(brand->Panel9->caption(), FormatFloat("0.0000", ky));
    QCOMPARE(brand->Panel17->caption(), FormatFloat("0.00000", kE));
    const double kyShown = shown_number(brand->Panel9->caption());
    const double kEShown = shown_number(brand->Panel17->caption());
    // The allowable stress is the yield strength (at most 235) times ky.
    const double fyzul = 235 * kyShown;
    E2E_FIGURE("fire fy,zul (workbench)", shown_number(Statik1->Panel11->caption()), fyzul, 0, 0.05);
    E2E_FIGURE("fire fy,zul (fire window)", shown_number(brand->Panel24->caption()), fyzul, 0, 0.005);
    const double Mpl = 235 * ky * rail.Wply;
    E2E_FIGURE("Mpl", shown_number(brand->Panel3->caption()), Mpl, 0, 0.005);
    const double U = M * 100 / shown_number(brand->Panel3->caption());
    E2E_FIGURE("utilisation %", shown_number(brand->Panel19->caption()), U, 0, 0.05);
    E2E_FIGURE("fire maxBS", shown_number(Statik1->maxBS->caption()), M / rail.Wply, 0.005, 0.05);

    // Deflection in the fire: the elastic limit deflection at ky/kE,
    // amplified by the shape factor and the rail's factor for 30 minutes,
    // in proportion to the utilisation. Section values as the fire window
    // shows them (mm^3, mm^4).
    const double Wpl = std::round(rail.Wply * 1000), Wel = std::round(rail.Wy * 1000), I = std::round(rail.Iy * 10000);
    QCOMPARE(brand->Panel5->caption(), FormatFloat("0", Wpl));
    QCOMPARE(brand->Panel12->caption(), FormatFloat("0", Wel));
    const double alpha = Wpl / Wel;
    const double Mel = 235 * Wpl / alpha / 1000;
    const double delta = kyShown / kEShown * Mel * L * L / 12 / rail.E * 1000 / I;
    E2E_FIGURE("elastic deflection at temperature", shown_number(brand->Panel22->caption()), delta, 0, 0.0005);
    const double C = (2 * (2 * alpha - 1) - 1 / alpha) / alpha * 4.5;
    E2E_FIGURE("amplification", shown_number(brand->Panel23->caption()), C, 0, 0.00005);
    const double wFire = C * delta * U / 100;
    E2E_FIGURE("deflection in the fire", shown_number(brand->Panel20->caption()), wFire, 0, 0.05);
    const double allowable = L * L / (400 * 41);   // EN 1363-1, rail height 41 mm
    E2E_FIGURE("allowable deflection", shown_number(brand->Edit1->text()), allowable, 0, 0.005);
    const double present = shown_number(brand->Panel20->caption());
    E2E_FIGURE("deflection ratio", shown_number(brand->Edit2->text()), present / allowable, 0, 0.005);
    // The diagram shows the larger of the two deflections, rounded up to mm.
    QCOMPARE(Statik1->maxD->caption(), FormatFloat("0", std::max(present, wCold) + 0.5));
}

PONTIX_TEST_MAIN(TestFireCaseSpan)
#include "tst_fire_case_span.moc"
