// The checking tools beamcheck, framecheck and ceilingcheck as a script
// uses them: a moment peak in a ceiling rail's overhang where a hand
// calculation puts it, cases whose calculation leaves the range of a double
// refused with a message and a failing exit, and a file without a case or
// with two cases of one name refused the same way.
#include "test_files.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

class TestCheckTools : public QObject {
    Q_OBJECT
private slots:
    void overhang_peak_where_the_hand_puts_it_data();
    void overhang_peak_where_the_hand_puts_it();
    void overflow_is_an_error_data();
    void overflow_is_an_error();
    void file_without_a_case_data();
    void file_without_a_case();
    void two_cases_of_one_name_data();
    void two_cases_of_one_name();

private:
    QTemporaryDir dir_;
};

namespace {

struct Point {
    int x;
    double F;   // N, downward positive
};

// The sagging moment (N*mm) of a cantilever overhang at x: only the loads
// between x and the free end act on the part beyond the section, each with
// its lever arm; nothing else holds that part.
double overhang_moment(const std::vector<Point>& loads, int x, bool leftOverhang)
{
    double m = 0;
    for (const Point& p : loads)
        if (leftOverhang ? p.x <= x : p.x >= x)
            m -= p.F * std::abs(x - p.x);
    return m;
}

}  // namespace

void TestCheckTools::overhang_peak_where_the_hand_puts_it_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("up");      // x of the 1 000 N upward load
    QTest::addColumn<int>("down");    // x of the 2 000 N downward load
    // Rail 1 000 mm on anchors at 100 and 900: the upward load at the free
    // end and the downward one 20 mm in. By hand: 1 000 N * 20 mm at the
    // downward load, 20 000 N*mm sagging.
    QTest::newRow("left overhang") << true << 0 << 20;
    QTest::newRow("right overhang") << false << 1000 << 980;
}

void TestCheckTools::overhang_peak_where_the_hand_puts_it()
{
    QFETCH(bool, left);
    QFETCH(int, up);
    QFETCH(int, down);
    const std::vector<Point> loads{{up, -1000}, {down, 2000}};
    // The hand's peak over every whole millimetre of the overhang.
    const int from = left ? 0 : 900, to = left ? 100 : 1000;
    double peak = -1e300;
    int at = -1;
    for (int x = from; x <= to; ++x)
        if (const double m = overhang_moment(loads, x, left); m > peak)
            peak = m, at = x;
    QCOMPARE(peak, 20000.0);
    QCOMPARE(at, down);

    const QJsonObject rail{{"L", 1000}, {"weight", 0}, {"E", 210000}, {"Iy", 10}, {"anchors", QJsonArray{100, 900}},
                           {"points", QJsonArray{QJsonArray{up, -1000}, QJsonArray{down, 2000}}}};
    int code = -1;
    const QJsonObject out = test_files::run_case_tool("ceilingcheck", dir_.path(),
                                                      QJsonDocument(QJsonObject{{"rail", rail}}).toJson(), &code);
    QCOMPARE(code, 0);
    const QJsonObject max = out.value("rail").toObject().value("max_moment").toObject();
    QCOMPARE(max.value("value").toDouble(), peak);
    QCOMPARE(max.value("x").toInt(), at);
}

void TestCheckTools::overflow_is_an_error_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArray>("json");
    const QByteArray beam = R"({"L": 1000, "E": 210000, "I": 100000, "supports": [0, 1000], "points": [[500, 1000]]})";
    const QByteArray frame = R"({"variant": "hung", "span": 1000, "E": 210000, "post_I": 1e6,
        "levels": [{"distance": 1400, "I": 1e6}], "points": [[0, 250, 1000]], "udl": []})";
    const QByteArray rail = R"({"L": 1000, "weight": 0, "E": 210000, "Iy": 10, "anchors": [100, 900],
        "points": [[500, 1000]]})";
    auto with = [](QByteArray c, const char* from, const char* to) { return c.replace(from, to); };
    struct Row {
        const char* tool;
        const QByteArray* base;
        const char* name;
        const char* from;
        const char* to;
    };
    const Row rows[] = {
        {"beamcheck", &beam, "force 1e300", "[500, 1000]", "[500, 1e300]"},
        {"beamcheck", &beam, "E 1e-300", "\"E\": 210000", "\"E\": 1e-300"},
        {"beamcheck", &beam, "L 1e200", "\"L\": 1000", "\"L\": 1e200"},
        {"framecheck", &frame, "force 1e300", "[0, 250, 1000]", "[0, 250, 1e300]"},
        {"framecheck", &frame, "E 1e-300", "\"E\": 210000", "\"E\": 1e-300"},
        {"framecheck", &frame, "span 1e200", "\"span\": 1000", "\"span\": 1e200"},
        {"ceilingcheck", &rail, "force 1e300", "[500, 1000]", "[500, 1e300]"},
        {"ceilingcheck", &rail, "E 1e-300", "\"E\": 210000", "\"E\": 1e-300"},
        {"ceilingcheck", &rail, "L 1e200", "\"L\": 1000", "\"L\": 1e200"},
        // Inputs each in range, the deflection far beyond any double.
        {"ceilingcheck", &rail, "overflow inside",
         "\"L\": 1000, \"weight\": 0, \"E\": 210000, \"Iy\": 10, \"anchors\": [100, 900],\n        \"points\": [[500, 1000]]",
         "\"L\": 1000000, \"weight\": 0, \"E\": 1, \"Iy\": 0.01, \"anchors\": [100, 999900], \"points\": [[500000, 1e12]]"},
    };
    for (const Row& r : rows) {
        const QByteArray c = with(*r.base, r.from, r.to);
        Q_ASSERT(c != *r.base);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(r.tool, r.name))) << QString::fromLatin1(r.tool)
                                                                               << ("{\"case\": " + c + "}");
    }
}

void TestCheckTools::overflow_is_an_error()
{
    QFETCH(QString, tool);
    QFETCH(QByteArray, json);
    int code = -1;
    QByteArray err;
    const QJsonObject out = test_files::run_case_tool(qPrintable(tool), dir_.path(), json, &code, &err);
    QCOMPARE(code, 1);
    const QJsonObject c = out.value("case").toObject();
    QVERIFY2(!c.value("error").toString().isEmpty(), qPrintable(QJsonDocument(out).toJson()));
    QCOMPARE(c.size(), qsizetype(1));   // no result beside the error
    QVERIFY2(err.contains("refused"), err.constData());
}

void TestCheckTools::file_without_a_case_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArray>("json");
    for (const char* tool : {"beamcheck", "framecheck", "ceilingcheck"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 {}").arg(QLatin1String(tool)))) << QString::fromLatin1(tool) << QByteArray("{}");
        QTest::newRow(qPrintable(QStringLiteral("%1 []").arg(QLatin1String(tool)))) << QString::fromLatin1(tool) << QByteArray(" [ ]\n");
    }
}

void TestCheckTools::file_without_a_case()
{
    QFETCH(QString, tool);
    QFETCH(QByteArray, json);
    int code = -1;
    QByteArray err;
    const QJsonObject out = test_files::run_case_tool(qPrintable(tool), dir_.path(), json, &code, &err);
    QCOMPARE(code, 1);
    QVERIFY(out.isEmpty());
    QVERIFY2(err.contains("no case") && err.contains(qPrintable(tool)), err.constData());
}

void TestCheckTools::two_cases_of_one_name_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("name");   // the name the refusal gives
    const QByteArray beam = R"({"L": 1000, "E": 210000, "I": 100000, "supports": [0, 1000], "points": [[500, %1]]})";
    const QByteArray frame = R"({"variant": "hung", "span": 1000, "E": 210000, "post_I": 1e6,
        "levels": [{"distance": 1400, "I": 1e6}], "points": [[0, 250, %1]], "udl": []})";
    const QByteArray rail = R"({"L": 1000, "weight": 0, "E": 210000, "Iy": 10, "anchors": [100, 900],
        "points": [[500, %1]]})";
    // Two loads, so that the case kept shows which one was lost.
    auto with = [](const QByteArray& c, int load, const char* name = nullptr) {
        QByteArray out = QString::fromUtf8(c).arg(load).toUtf8();
        if (name)
            out.replace(0, 1, "{\"name\": \"" + QByteArray(name) + "\", ");
        return out;
    };
    const std::pair<const char*, const QByteArray*> tools[] = {{"beamcheck", &beam}, {"framecheck", &frame},
                                                               {"ceilingcheck", &rail}};
    for (const auto& [tool, c] : tools) {
        const QString t = QString::fromLatin1(tool);
        QTest::newRow(qPrintable(t + " object keys")) << t << ("{\"Feld 1\": " + with(*c, 1000) + ",\n \"Feld 2\": "
                                                               + with(*c, 500) + ",\n \"Feld 1\": " + with(*c, 2000) + "}")
                                                      << "Feld 1";
        // Keys written with escapes are the same name.
        QTest::newRow(qPrintable(t + " escaped key")) << t << ("{\"Tr\\u00e4ger\": " + with(*c, 1000) + ", \"Träger\": "
                                                               + with(*c, 2000) + "}")
                                                      << QStringLiteral("Träger");
        QTest::newRow(qPrintable(t + " array names")) << t << ("[" + with(*c, 1000, "a") + ", " + with(*c, 2000, "a") + "]")
                                                      << "a";
        // The second case has no name and is shown as "2".
        QTest::newRow(qPrintable(t + " name of an unnamed case")) << t
            << ("[" + with(*c, 1000, "2") + ", " + with(*c, 2000) + "]") << "2";
    }
}

void TestCheckTools::two_cases_of_one_name()
{
    QFETCH(QString, tool);
    QFETCH(QByteArray, json);
    QFETCH(QString, name);
    QVERIFY2(!QJsonDocument::fromJson(json).isNull(), json.constData());
    int code = -1;
    QByteArray err;
    const QJsonObject out = test_files::run_case_tool(qPrintable(tool), dir_.path(), json, &code, &err);
    QCOMPARE(code, 1);
    QVERIFY2(out.isEmpty(), qPrintable(QJsonDocument(out).toJson()));
    const QString said = QString::fromUtf8(err);
    QVERIFY2(said.contains(tool) && said.contains(QStringLiteral("two cases are named \"%1\"").arg(name)), qPrintable(said));
}

PONTIX_TEST_MAIN(TestCheckTools)
#include "tst_checktools.moc"
