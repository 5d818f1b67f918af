// Lines made from numbers: the list behaves as if their texts had been
// added, in content and (for a sorted list box) in order, whatever is done
// to it; the numbers stay readable beside the lines.
#include "testmain.h"

#include "Classes.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <QListWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>

namespace {

QString number_lines_text(const TCarriedNumbers& n)
{
    return FormatFloat(QStringLiteral("0000000.00"), n.values[0]) + QLatin1Char(';')
        + FormatFloat(QStringLiteral("0.0000"), n.values[1]) + QLatin1Char(';') + n.field();
}

QString number_lines_text(const TLineNumbers& n)
{
    return number_lines_text(n.carried());
}

bool number_lines_key(const TCarriedNumbers& n, long long& key)
{
    long long digits = 0;
    if (!FormattedDigits(n.values[0], 2, digits) || digits > 999999999 || (digits != 0 && n.values[0] < 0))
        return false;
    key = digits;
    return true;
}

bool number_lines_shown_alike(double a, double b, int places)
{
    long long da = 0, db = 0;
    return FormattedDigits(a, places, da) && FormattedDigits(b, places, db) && da == db
        && (da == 0 || std::signbit(a) == std::signbit(b));
}

int number_lines_order(const TCarriedNumbers& a, const TCarriedNumbers& b, char16_t)
{
    if (a.field() == b.field() && number_lines_shown_alike(a.values[0], b.values[0], 2)
        && number_lines_shown_alike(a.values[1], b.values[1], 4))
        return 0;
    return kLineOrderUnknown;
}

const TLineKind number_lines_kind{number_lines_text, number_lines_key, number_lines_order, true};

TLineNumbers number_line(double x, double y, const QString& field = QStringLiteral("a"))
{
    TLineNumbers n;
    n.kind = &number_lines_kind;
    n.values = {x, y, 0, 0, 0};
    n.field = field;
    return n;
}

}  // namespace

class TestNumberLines : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }
    void sameAsTheTexts_data();
    void sameAsTheTexts();
    void keptBesideTheLines();
    void textOfTheMomentOfAdding();
    void bulkAddAsOneByOne_data();
    void bulkAddAsOneByOne();
    void bulkAddTellsOnce();
    void rewrittenInPlaceAsTheTexts_data();
    void rewrittenInPlaceAsTheTexts();
    void sortedWithoutRegardToCase();
    void fieldTextsHeldByTheList();
    void failedBulkAddLeavesTheList();
    void wideKeysOrderedByTheirTexts();
    void editsOfLinesWithoutTextsYet_data();
    void editsOfLinesWithoutTextsYet();
};

void TestNumberLines::sameAsTheTexts_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::newRow("sorted") << true;
    QTest::newRow("unsorted") << false;
}

// Random edits on two list boxes, one given texts, one numbers: equal line
// for line after every step. The positions include equal ones (the rest of
// the text decides), negative ones and large ones (no key: the text
// decides), and values that are no number (kept as text).
void TestNumberLines::sameAsTheTexts()
{
    QFETCH(bool, sorted);
    TForm form;
    auto* texts = new TListBox(&form);
    auto* numbers = new TListBox(&form);
    texts->setSorted(sorted);
    numbers->setSorted(sorted);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 99);
    const double specials[] = {-12.5, -0.004, 0.004, 1e7, 12345678.9, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), 0.005, 999999.995};
    auto value = [&]() -> double {
        const int p = pick(random);
        if (p < 8)
            return specials[p];
        if (p < 30)
            return double(pick(random));   // many equal positions
        return pick(random) * 37.123456 + pick(random) * 0.00049;
    };
    for (int step = 0; step < 3000; ++step) {
        const int op = pick(random);
        const TLineNumbers n = number_line(value(), value(), pick(random) < 50 ? QStringLiteral("a") : QStringLiteral("B"));
        const int count = texts->items().Count();
        if (op < 55 || count == 0) {
            const int a = texts->items().Add(number_lines_text(n));
            const int b = numbers->items().AddNumbers(n);
            QCOMPARE(b, a);
        } else if (op < 80) {
            const int i = pick(random) % count;
            if (const TCarriedNumbers* old = numbers->items().Numbers(i); old && op < 68) {
                // New values, the line's kind and field kept.
                TLineNumbers kept = old->numbers();
                kept.values = n.values;
                texts->items().setStrings(i, number_lines_text(kept));
                numbers->items().setNumberValues(i, n.values);
            } else {
                texts->items().setStrings(i, number_lines_text(n));
                numbers->items().setNumbers(i, n);
            }
        } else if (op < 90) {
            const int i = pick(random) % count;
            texts->items().Delete(i);
            numbers->items().Delete(i);
        } else if (op < 95) {
            const int i = pick(random) % count;
            texts->items().setStrings(i, QStringLiteral("text %1").arg(step));
            numbers->items().setStrings(i, QStringLiteral("text %1").arg(step));
        } else {
            const int i = pick(random) % count;
            QCOMPARE(numbers->items().Strings(i), texts->items().Strings(i));
        }
        QCOMPARE(numbers->items().Count(), texts->items().Count());
        if (step % 100 == 0)
            QCOMPARE(numbers->items().list(), texts->items().list());
    }
    QCOMPARE(numbers->items().list(), texts->items().list());
    QCOMPARE(numbers->items().Text(), texts->items().Text());
    QCOMPARE(numbers->items().IndexOf(texts->items()[5]), texts->items().IndexOf(texts->items()[5]));
}

void TestNumberLines::keptBesideTheLines()
{
    TStringList list;
    list.Add(QStringLiteral("first"));
    QCOMPARE(list.Numbers(0), nullptr);
    list.AddNumbers(number_line(12.345, 1));
    QVERIFY(list.Numbers(1));
    QCOMPARE(list.Numbers(1)->values[0], 12.345);
    QCOMPARE(list[1], QStringLiteral("0000012,35;1,0000;a"));
    QVERIFY(list.Numbers(1));   // made into text, still carried

    // A value that is no number: the line is its text alone.
    list.AddNumbers(number_line(std::nan(""), 1));
    QCOMPARE(list.Numbers(2), nullptr);
    QVERIFY(list[2].startsWith(QStringLiteral("NAN;")));

    // Replaced as text: nothing carried any more.
    list.setStrings(1, QStringLiteral("other"));
    QCOMPARE(list.Numbers(1), nullptr);

    // A copy carries them too; an insert keeps them beside their lines.
    list.setNumbers(0, number_line(5, 2));
    list.Insert(0, QStringLiteral("top"));
    QCOMPARE(list.Numbers(1)->values[0], 5.0);
    TStringList copy;
    copy.Assign(list);
    QCOMPARE(copy.list(), list.list());
    QCOMPARE(copy.Numbers(1)->values[1], 2.0);
    copy.setText(QStringLiteral("x\ny"));
    QCOMPARE(copy.Numbers(0), nullptr);
    QVERIFY_THROWS_EXCEPTION(EStringListError, list.Numbers(9));
    // Only a line made from numbers takes new values.
    QVERIFY_THROWS_EXCEPTION(EStringListError, list.setNumberValues(0, {1, 2, 0, 0, 0}));
    QVERIFY_THROWS_EXCEPTION(EStringListError, list.setNumberValues(9, {1, 2, 0, 0, 0}));
    list.setNumberValues(1, {7, 8, 0, 0, 0});
    QCOMPARE(list[1], QStringLiteral("0000007,00;8,0000;a"));
    QCOMPARE(list.Numbers(1)->values[1], 8.0);
}

// The text is made later but as it would have been made when the line was
// added: with the decimal separator of that moment.
void TestNumberLines::textOfTheMomentOfAdding()
{
    TStringList list;
    list.AddNumbers(number_line(1.5, 2.25));
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    list.AddNumbers(number_line(1.5, 2.25));
    QCOMPARE(list[0], QStringLiteral("0000001,50;2,2500;a"));
    QCOMPARE(list[1], QStringLiteral("0000001.50;2.2500;a"));
    QCOMPARE(FormatSettings().DecimalSeparator, QLatin1Char('.'));
}

namespace {

// What a case puts into the lists before the lines added at once, and
// those lines.
struct NumberLinesCase {
    QStringList textsBefore;                 // added as texts first
    std::vector<TLineNumbers> numbersBefore; // then added one by one
    QChar separatorBefore = QLatin1Char(',');
    std::vector<TLineNumbers> lines;         // added at once
};

NumberLinesCase number_lines_case(const QString& name)
{
    NumberLinesCase c;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, 999);
    if (name == QLatin1String("in order")) {
        for (int i = 0; i < 500; ++i)
            c.lines.push_back(number_line(i * 0.37, pick(random) * 0.001 - 0.5));
    } else if (name == QLatin1String("falling back")) {
        // A line that moves back leaves a line before the next one that
        // sorts after it although the next one's key rose from it: 5, 3, 4
        // puts 4 after 5, which it must pass. Runs of rising keys that
        // begin below the line before, lines already in place.
        for (double x : {5.0, 3.0, 4.0, 4.5, 1.0, 2.0, 2.5, 6.0, 0.5, 0.75, 5.5, 5.75, 5.8, 7.0, 7.0, 6.5, 6.6})
            c.lines.push_back(number_line(x, 0));
        for (int i = 0; i < 200; ++i)
            c.lines.push_back(number_line((i % 10) * 1.5 + i / 10 * 0.25, i % 2));
    } else if (name == QLatin1String("out of order")) {
        for (int i = 0; i < 500; ++i)
            c.lines.push_back(number_line(pick(random) * 0.5, pick(random) * 0.01));
    } else if (name == QLatin1String("equal keys")) {
        // Equal x: the rest of the text decides ("-" before digits, "10"
        // before "9", "a" and "B" without regard to case); equal lines keep
        // their order.
        const double ys[] = {9, 10, -0.00001, 0.00001, -1, 1, 0.00005, 2.5, 2.5};
        for (int i = 0; i < 400; ++i)
            c.lines.push_back(number_line(i / 9 * 0.5 + (i % 2 ? 0.001 : 0), ys[i % 9],
                                          i % 4 == 0 ? QStringLiteral("B") : QStringLiteral("a")));
    } else if (name == QLatin1String("no keys")) {
        // Negative and large x carry no key: their texts order them.
        for (int i = 0; i < 300; ++i)
            c.lines.push_back(number_line(i % 3 == 0 ? -i * 1.25 : (i % 3 == 1 ? 1e7 + i : i * 1.0), i * 0.5));
    } else if (name == QLatin1String("not numbers")) {
        for (int i = 0; i < 200; ++i) {
            const double x = i % 7 == 0 ? std::numeric_limits<double>::quiet_NaN()
                                        : (i % 11 == 0 ? std::numeric_limits<double>::infinity() : i * 0.25);
            c.lines.push_back(number_line(x, 1));
        }
    } else if (name == QLatin1String("after text lines")) {
        // Texts among and around the numbers' places, and numbered lines
        // already there.
        c.textsBefore = {QStringLiteral("0000012,50;x"), QStringLiteral("zz"), QStringLiteral("0000003,00;0,0000;a"),
                         QStringLiteral("-1"), QStringLiteral("0000003,00;0,0000;A"), QString()};
        for (int i = 0; i < 50; ++i)
            c.numbersBefore.push_back(number_line(pick(random) * 0.05, 0));
        for (int i = 0; i < 300; ++i)
            c.lines.push_back(number_line(i * 0.05, i % 5 == 0 ? 0 : 1));
    } else if (name == QLatin1String("separator change")) {
        // Lines already made with another decimal separator.
        c.separatorBefore = QLatin1Char('.');
        for (int i = 0; i < 100; ++i)
            c.numbersBefore.push_back(number_line(i * 0.5, i % 3));
        for (int i = 0; i < 200; ++i)
            c.lines.push_back(number_line(i * 0.25, i % 3));
    }
    return c;
}

void number_lines_fill_before(TStrings& list, const NumberLinesCase& c, bool asNumbers)
{
    for (const QString& t : c.textsBefore)
        list.Add(t);
    FormatSettings().DecimalSeparator = c.separatorBefore;
    for (const TLineNumbers& n : c.numbersBefore) {
        if (asNumbers)
            list.AddNumbers(n);
        else
            list.Add(n.kind->text(n.carried()));
    }
    FormatSettings().DecimalSeparator = QLatin1Char(',');
}

bool number_lines_same_numbers(const TCarriedNumbers* a, const TCarriedNumbers* b)
{
    if (!a || !b)
        return !a && !b;
    return a->kind == b->kind && std::memcmp(a->values.data(), b->values.data(), sizeof a->values) == 0
        && a->field() == b->field() && a->field().isNull() == b->field().isNull();
}

}  // namespace

void TestNumberLines::bulkAddAsOneByOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sorted");
    for (const char* name : {"in order", "falling back", "out of order", "equal keys", "no keys", "not numbers",
                             "after text lines", "separator change"})
        for (bool sorted : {true, false})
            QTest::addRow("%s, %s", name, sorted ? "sorted" : "unsorted") << QString::fromLatin1(name) << sorted;
}

// Lines added at once stand where adding them one by one puts them, with
// the same texts and numbers, and a list box shows the same items as one
// given their texts.
void TestNumberLines::bulkAddAsOneByOne()
{
    QFETCH(QString, name);
    QFETCH(bool, sorted);
    const NumberLinesCase c = number_lines_case(name);
    TForm form;
    auto* texts = new TListBox(&form);
    auto* single = new TListBox(&form);
    auto* bulk = new TListBox(&form);
    auto* shared = new TListBox(&form);
    auto* keyed = new TListBox(&form);
    for (TListBox* box : {texts, single, bulk, shared, keyed}) {
        box->setSorted(sorted);
        number_lines_fill_before(box->items(), c, box != texts);
    }
    for (const TLineNumbers& n : c.lines) {
        texts->items().Add(n.kind->text(n.carried()));
        single->items().AddNumbers(n);
    }
    bulk->items().AddNumberLines(c.lines);
    // Runs of lines sharing their field, from their values alone.
    for (std::size_t from = 0; from < c.lines.size();) {
        std::size_t to = from;
        std::vector<TLineValues> values;
        while (to < c.lines.size() && c.lines[to].field == c.lines[from].field)
            values.push_back(c.lines[to++].values);
        shared->items().AddNumberLines(c.lines[from].kind, c.lines[from].field, values);
        // The same with their keys made beside them, and numbers known as
        // such where they are.
        keyed->items().AddNumberLines(c.lines[from].kind, c.lines[from].field, int(values.size()), [&values](int k) {
            TKeyedLineValues v;
            v.values = values[std::size_t(k)];
            v.hasKey = number_lines_key(TCarriedNumbers{&number_lines_kind, v.values, nullptr}, v.key);
            v.finite = k % 2 == 0 && line_values_finite(v.values);
            return v;
        });
        from = to;
    }

    QCOMPARE(bulk->items().Count(), texts->items().Count());
    QCOMPARE(shared->items().Count(), texts->items().Count());
    for (int i = 0; i < bulk->items().Count(); ++i) {
        QVERIFY2(number_lines_same_numbers(bulk->items().Numbers(i), single->items().Numbers(i)),
                 qPrintable(QStringLiteral("line %1").arg(i)));
        QVERIFY2(number_lines_same_numbers(shared->items().Numbers(i), single->items().Numbers(i)),
                 qPrintable(QStringLiteral("line %1").arg(i)));
        QVERIFY2(number_lines_same_numbers(keyed->items().Numbers(i), single->items().Numbers(i)),
                 qPrintable(QStringLiteral("line %1").arg(i)));
    }
    QCOMPARE(bulk->items().list(), single->items().list());
    QCOMPARE(shared->items().list(), single->items().list());
    QCOMPARE(keyed->items().list(), single->items().list());
    QCOMPARE(bulk->items().list(), texts->items().list());
    // The separator of the moment each line was added, whatever it is now.
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    QCOMPARE(bulk->items().Text(), texts->items().Text());
    FormatSettings().DecimalSeparator = QLatin1Char(',');

    QListWidget* shown = bulk->listWidget();
    QListWidget* expected = texts->listWidget();
    QCOMPARE(shown->count(), expected->count());
    for (int i = 0; i < shown->count(); ++i)
        QCOMPARE(shown->item(i)->text(), expected->item(i)->text());

    // Lines added later still find their places among them.
    for (TListBox* box : {single, bulk, keyed})
        box->items().AddNumbers(number_line(3, 0));
    texts->items().Add(number_lines_text(number_line(3, 0)));
    QCOMPARE(bulk->items().list(), texts->items().list());
    QCOMPARE(keyed->items().list(), texts->items().list());
}

void TestNumberLines::bulkAddTellsOnce()
{
    for (bool sorted : {true, false}) {
        TNotifyingStrings list;
        list.setKeepSorted(sorted);
        int changes = 0;
        list.OnChange = [&changes] { ++changes; };
        list.AddNumberLines({number_line(2, 0), number_line(1, 0), number_line(3, 0)});
        QCOMPARE(changes, 1);
        list.AddNumberLines({});
        QCOMPARE(changes, 1);
        QCOMPARE(list.Count(), 3);
        QCOMPARE(list[0].left(10), sorted ? QStringLiteral("0000001,00") : QStringLiteral("0000002,00"));
    }
}

void TestNumberLines::rewrittenInPlaceAsTheTexts_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::newRow("sorted") << true;
    QTest::newRow("unsorted") << false;
}

// Lines given new values with their x kept, as a later stage rewrites the
// list: most keep their place without a look at their neighbours' texts;
// lines sharing their x with a neighbour, lines among others made with the
// other decimal separator and lines whose x changes go the general way.
// Texts, order, numbers, widget items and the owner's notices stay those of
// replacing the texts.
void TestNumberLines::rewrittenInPlaceAsTheTexts()
{
    QFETCH(bool, sorted);
    TForm form;
    auto* texts = new TListBox(&form);
    auto* numbers = new TListBox(&form);
    texts->setSorted(sorted);
    numbers->setSorted(sorted);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, 99);
    const auto y = [&] { return (pick(random) - 50) * 0.0123457 + pick(random) * 1e-5; };
    std::vector<TLineNumbers> lines;
    for (int k = 0; k < 400; ++k) {
        // Runs of equal x, as at supports, and x showing alike but not equal.
        const double x = (k < 150 ? (k / 3) * 2.5 : 125 + (k - 150) * 0.37) + (k % 7 == 0 ? 0.001 : 0.0);
        lines.push_back(number_line(x, y(), k % 5 == 0 ? QStringLiteral("B") : QStringLiteral("a")));
        if (k == 200)
            FormatSettings().DecimalSeparator = QLatin1Char('.');
        numbers->items().AddNumbers(lines.back());
        texts->items().Add(number_lines_text(lines.back()));
    }
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    QCOMPARE(numbers->items().list(), texts->items().list());
    int numberChanges = 0, textChanges = 0;
    auto& numberList = static_cast<TNotifyingStrings&>(numbers->items());
    auto& textList = static_cast<TNotifyingStrings&>(texts->items());
    numberList.OnChange = [&numberChanges, old = numberList.OnChange] {
        ++numberChanges;
        if (old)
            old();
    };
    textList.OnChange = [&textChanges, old = textList.OnChange] {
        ++textChanges;
        if (old)
            old();
    };
    for (int round = 0; round < 6; ++round) {
        if (round == 3)
            FormatSettings().DecimalSeparator = QLatin1Char('.');
        for (int i = 0; i < numbers->items().Count(); ++i) {
            const TCarriedNumbers* old = numbers->items().Numbers(i);
            QVERIFY(old);
            TLineNumbers n = old->numbers();
            n.values[1] = y();
            if (pick(random) < 3)
                n.values[0] += (pick(random) - 50) * 0.7;   // moves
            const QString before = numbers->items().Strings(i);
            QCOMPARE(texts->items().Strings(i), before);
            numbers->items().setNumberValues(i, n.values);
            texts->items().setStrings(i, number_lines_text(n));
            QCOMPARE(numberChanges, textChanges);
        }
        QCOMPARE(numbers->items().list(), texts->items().list());
    }
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    QCOMPARE(numbers->items().Text(), texts->items().Text());
    QListWidget* shown = numbers->listWidget();
    QListWidget* expected = texts->listWidget();
    QCOMPARE(shown->count(), expected->count());
    for (int i = 0; i < shown->count(); ++i)
        QCOMPARE(shown->item(i)->text(), expected->item(i)->text());
}

// A sorted list orders its texts as comparing them without regard to case
// does, equal ones in the order they came: letters against signs and
// digits, letters beyond ASCII, prefixes.
void TestNumberLines::sortedWithoutRegardToCase()
{
    const QStringList items = {QStringLiteral("_a"), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("["),
                               QStringLiteral("Z"), QStringLiteral("z"), QStringLiteral("ä"), QStringLiteral("Ä"),
                               QStringLiteral("ß"), QStringLiteral("ss"), QStringLiteral("1,5"), QStringLiteral("1.5"),
                               QStringLiteral("10"), QStringLiteral("-1"), QStringLiteral("0000001,00;a;"),
                               QStringLiteral("0000001,00;B"), QString(), QStringLiteral("é"), QStringLiteral("E"),
                               QStringLiteral("~"), QStringLiteral("`"), QStringLiteral("@"), QStringLiteral("0000001,00;"),
                               QStringLiteral("x;-0,5"), QStringLiteral("x;0,5"), QStringLiteral("x;10")};
    std::mt19937 random(3);
    for (int round = 0; round < 20; ++round) {
        QStringList order = items + items;
        std::shuffle(order.begin(), order.end(), random);
        TNotifyingStrings list;
        list.setKeepSorted(true);
        for (const QString& item : order)
            list.Add(item);
        std::stable_sort(order.begin(), order.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(list.list(), order);
    }
}

// The lines share their field's text, held by the list: a copy holds its
// own, an empty field stays apart from a missing one, and a list with many
// different fields gives each line its own.
void TestNumberLines::fieldTextsHeldByTheList()
{
    TStringList list;
    list.AddNumbers(number_line(1, 0, QString()));
    list.AddNumbers(number_line(2, 0, QStringLiteral("")));
    for (int k = 0; k < 100; ++k) {
        QString field = QStringLiteral("f%1").arg(k % 50);
        list.AddNumbers(number_line(3 + k, 0, field));
        field = QStringLiteral("changed");   // the list keeps its own
    }
    QVERIFY(list.Numbers(0)->field().isNull());
    QVERIFY(!list.Numbers(1)->field().isNull());
    QVERIFY(list.Numbers(1)->field().isEmpty());
    for (int k = 0; k < 100; ++k)
        QCOMPARE(list.Numbers(2 + k)->field(), QStringLiteral("f%1").arg(k % 50));
    QCOMPARE(list[51], QStringLiteral("0000052,00;0,0000;f49"));

    auto copy = std::make_unique<TStringList>();
    {
        TStringList source;
        source.Assign(list);
        copy->Assign(source);
        source.setNumberValues(2, {9, 9, 0, 0, 0});
    }
    QCOMPARE(copy->list(), list.list());
    for (int i = 0; i < list.Count(); ++i)
        QCOMPARE(copy->Numbers(i)->field(), list.Numbers(i)->field());
    // Lines given new values keep their field.
    copy->setNumberValues(60, {61, 1, 0, 0, 0});
    QCOMPARE(copy->Strings(60), QStringLiteral("0000061,00;1,0000;f8"));
    copy->Clear();
    copy->AddNumbers(number_line(1, 1, QStringLiteral("new")));
    QCOMPARE(copy->Strings(0), QStringLiteral("0000001,00;1,0000;new"));

    // Copied and moved lists hold what they carry.
    std::unique_ptr<TStringList> source = std::make_unique<TStringList>();
    source->Assign(list);
    TStringList copied(*source);
    TStringList assigned;
    assigned = *source;
    TStringList moved(std::move(*source));
    source.reset();
    TStringList movedAgain;
    movedAgain = std::move(moved);
    for (const TStringList* l : {&copied, &assigned, &movedAgain}) {
        QCOMPARE(l->Count(), list.Count());
        for (int i = 0; i < list.Count(); ++i)
            QCOMPARE(l->Numbers(i)->field(), list.Numbers(i)->field());
        QCOMPARE(l->list(), list.list());
    }
    QCOMPARE(moved.Count(), 0);
    moved.AddNumbers(number_line(2, 2, QStringLiteral("f1")));
    QCOMPARE(moved.Strings(0), QStringLiteral("0000002,00;2,0000;f1"));
}

// Lines whose numbers cannot all be had are not added at all: the list
// stays as it was, and takes lines again.
void TestNumberLines::failedBulkAddLeavesTheList()
{
    for (bool sorted : {true, false}) {
        TNotifyingStrings list;
        list.setKeepSorted(sorted);
        list.Add(QStringLiteral("text"));
        list.AddNumbers(number_line(5, 1));
        const QStringList before = list.list();
        int changes = 0;
        list.OnChange = [&changes] { ++changes; };
        const auto failing = [](int k) -> TLineValues {
            if (k == 3)
                throw EConvertError(QStringLiteral("no number"));
            return {double(k), 0, 0, 0, 0};
        };
        QVERIFY_THROWS_EXCEPTION(EConvertError, list.AddNumberLines(&number_lines_kind, QStringLiteral("a"), 6, failing));
        QCOMPARE(changes, 0);
        QCOMPARE(list.Count(), 2);
        QCOMPARE(list.list(), before);
        list.AddNumberLines(&number_lines_kind, QStringLiteral("a"), 2, [](int k) -> TLineValues {
            return {double(k), 0, 0, 0, 0};
        });
        QCOMPARE(list.Count(), 4);
        QCOMPARE(list.Numbers(sorted ? 0 : 2)->values[0], 0.0);
        QCOMPARE(list.Text().count(QLatin1String("\r\n")), 4);
    }
}

namespace {

// Keys of up to 2^40, ordering the lines "x;..." as their texts do (x shown
// with two places and seven digits): most of them need more than 32 bits.
bool number_lines_wide_key(const TCarriedNumbers& n, long long& key)
{
    long long digits = 0;
    if (!number_lines_key(n, digits))
        return false;
    key = digits * 1024;
    return true;
}

const TLineKind number_lines_wide_kind{number_lines_text, number_lines_wide_key, number_lines_order, true};

}  // namespace

// Lines whose keys do not fit where the list keeps them are ordered as if
// they had none: by the texts, in the same places as lines added as texts.
void TestNumberLines::wideKeysOrderedByTheirTexts()
{
    TNotifyingStrings texts;
    TNotifyingStrings single;
    TNotifyingStrings bulk;
    for (TNotifyingStrings* l : {&texts, &single, &bulk})
        l->setKeepSorted(true);
    std::vector<TKeyedLineValues> rows;
    for (int k = 0; k < 300; ++k) {
        // Around 2^31 / 1024 / 100: keys on both sides of 32 bits.
        const double x = 20971.52 + ((k * 37) % 300 - 150) * 0.5 + (k % 7 == 0 ? 0 : 0.25);
        TLineNumbers n = number_line(x, k % 5);
        n.kind = &number_lines_wide_kind;
        texts.Add(number_lines_text(n));
        single.AddNumbers(n);
        TKeyedLineValues v;
        v.values = n.values;
        v.hasKey = number_lines_wide_key(n.carried(), v.key);
        v.finite = true;
        rows.push_back(v);
    }
    bulk.AddNumberLines(&number_lines_wide_kind, QStringLiteral("a"), int(rows.size()),
                        [&rows](int k) { return rows[std::size_t(k)]; });
    QCOMPARE(single.list(), texts.list());
    QCOMPARE(bulk.list(), texts.list());
    // New values in place keep the order too.
    for (int i = 0; i < bulk.Count(); i += 3) {
        TLineValues v = bulk.Numbers(i)->values;
        v[1] = 4 - v[1];
        TLineNumbers kept = bulk.Numbers(i)->numbers();
        kept.values = v;
        texts.setStrings(i, number_lines_text(kept));
        bulk.setNumberValues(i, v);
    }
    QCOMPARE(bulk.list(), texts.list());
}

void TestNumberLines::editsOfLinesWithoutTextsYet_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<int>("edit");
    const char* edits[] = {"insert inside", "insert at the end", "delete the last", "delete the first",
                           "text for the last", "add a text", "add numbers", "new numbers", "new values",
                           "read the last, delete inside", "copy", "clear and add"};
    for (bool sorted : {true, false})
        for (int e = 0; e < int(std::size(edits)); ++e)
            QTest::addRow("%s, %s", sorted ? "sorted" : "unsorted", edits[e]) << sorted << e;
}

// Lines added from numbers, none of whose texts was made yet, edited as
// texts would be: each edit leaves the same lines as on the texts, read
// one by one (the last lines first) and as the whole list.
void TestNumberLines::editsOfLinesWithoutTextsYet()
{
    QFETCH(bool, sorted);
    QFETCH(int, edit);
    TNotifyingStrings texts;
    TNotifyingStrings numbers;
    texts.setKeepSorted(sorted);
    numbers.setKeepSorted(sorted);
    texts.Add(QStringLiteral("0000003,00;text"));
    numbers.Add(QStringLiteral("0000003,00;text"));
    std::vector<TLineValues> values;
    for (int k = 0; k < 40; ++k)
        values.push_back({(k * 7 % 40) * 0.25, k * 0.5, 0, 0, 0});
    for (const TLineValues& v : values)
        texts.Add(number_lines_text(number_line(v[0], v[1])));
    numbers.AddNumberLines(&number_lines_kind, QStringLiteral("a"), values);
    const int last = texts.Count() - 1;
    const TLineNumbers added = number_line(2.5, 9);
    const TLineValues again{3.25, 1, 0, 0, 0};
    const auto both = [&](const std::function<void(TNotifyingStrings&)>& change) {
        change(texts);
        change(numbers);
    };
    switch (edit) {
    case 0: both([](TStrings& l) { l.Insert(10, QStringLiteral("inserted")); }); break;
    case 1: both([&](TStrings& l) { l.Insert(last + 1, QStringLiteral("at the end")); }); break;
    case 2: both([&](TStrings& l) { l.Delete(last); }); break;
    case 3: both([](TStrings& l) { l.Delete(0); }); break;
    case 4: both([&](TStrings& l) { l.setStrings(last, QStringLiteral("0000001,00;last")); }); break;
    case 5: both([](TStrings& l) { l.Add(QStringLiteral("0000004,10;added")); }); break;
    case 6:
        texts.Add(number_lines_text(added));
        numbers.AddNumbers(added);
        break;
    case 7:
        texts.setStrings(last, number_lines_text(added));
        numbers.setNumbers(last, added);
        break;
    case 8: {
        const int i = numbers.Numbers(last) ? last : last - 1;
        TLineNumbers kept = numbers.Numbers(i)->numbers();
        kept.values = again;
        texts.setStrings(i, number_lines_text(kept));
        numbers.setNumberValues(i, again);
        break;
    }
    case 9:
        QCOMPARE(numbers[last], texts[last]);
        both([](TStrings& l) { l.Delete(5); });
        break;
    case 10: {
        TStrings copy(numbers);
        QCOMPARE(copy.Count(), texts.Count());
        QCOMPARE(copy[last], texts[last]);
        QCOMPARE(copy.list(), texts.list());
        break;
    }
    case 11:
        both([](TStrings& l) { l.Clear(); });
        QCOMPARE(numbers.Count(), 0);
        texts.Add(number_lines_text(added));
        numbers.AddNumbers(added);
        break;
    }
    QCOMPARE(numbers.Count(), texts.Count());
    for (int i = numbers.Count() - 1; i >= 0; --i)
        QCOMPARE(numbers[i], texts[i]);
    QCOMPARE(numbers.list(), texts.list());
}

PONTIX_TEST_MAIN(TestNumberLines)
#include "tst_number_lines.moc"
