/*
 * Copies records of the element table into plain OhneRow values. An OhneRowReader looks the fields
 * up once, then read_listed and read convert whichever record is current through num, text and
 * empty. read_ohne_rows and locate_ohne_id move the query themselves; with the others the caller
 * must have placed it on the record.
 */
#include "OhneRow.h"

#include "DB.h"

namespace {
// A missing field and an empty one both give 0, so callers that must tell empty from 0 need the
// separate flags.
double num(const TField* f)
{
    if (!f)
        return 0.0;
    double v = 0.0;
    switch (f->read_number(v)) {
    case TField::Content::Empty:
        return 0.0;
    case TField::Content::Number:
        return v;
    // Content that is neither empty nor a plain number leaves the switch and is converted by
    // AsFloat below.
    case TField::Content::Other:
        break;
    }
    return f->IsNull() ? 0.0 : f->AsFloat();
}
QString text(const TField* f)
{
    return f ? f->AsString() : QString();
}
// A missing field counts as empty, so without a W21 column the load offset comes from W17.
bool empty(const TField* f)
{
    return !f || f->IsNull() || f->TextIsEmpty();
}
}  // namespace

OhneRowReader::OhneRowReader(const TDataSet& ohne)
{
    // A name that is not found stays a null pointer, which the three helpers accept.
    auto find = [&ohne](const char* name) -> const TField* { return ohne.FindField(QLatin1String(name)); };
    ID = find("ID");
    LK = find("LK");
    Bauteil = find("Bauteil");
    Kurzzeichen = find("Kurzzeichen");
    Text01 = find("Text01");
    Text02 = find("Text02");
    LN = find("LN");
    ZN = find("ZN");
    XYPos = find("XYPos");
    X = find("X");
    Y = find("Y");
    X1 = find("X1");
    Y1 = find("Y1");
    Richtung = find("Richtung");
    Kraft1 = find("Kraft1");
    Kraft2 = find("Kraft2");
    Kraft3 = find("Kraft3");
    XL1 = find("XL1");
    XL2 = find("XL2");
    XL3 = find("XL3");
    W01 = find("W01");
    W04 = find("W04");
    W06 = find("W06");
    W08 = find("W08");
    W15 = find("W15");
    W17 = find("W17");
    W18 = find("W18");
    W21 = find("W21");
}

OhneRow OhneRowReader::read_listed() const
{
    OhneRow r;
    r.ID = int(num(ID));
    r.LK = text(LK);
    r.Bauteil = text(Bauteil);
    r.Kurzzeichen = text(Kurzzeichen);
    r.Text01 = text(Text01);
    r.Text02 = text(Text02);
    r.LN = text(LN);
    r.ZN = text(ZN);
    r.XYPos = text(XYPos);
    r.X1 = num(X1);
    r.Y1 = num(Y1);
    r.Richtung = num(Richtung);
    r.Kraft1 = num(Kraft1);
    r.Kraft2 = num(Kraft2);
    r.XL1 = num(XL1);
    r.W04 = num(W04);
    r.W04_empty = empty(W04);
    return r;
}

OhneRow OhneRowReader::read() const
{
    // Starts from the short reading, so the shared fields are converted in one place.
    OhneRow r = read_listed();
    r.X = num(X);
    r.Y = num(Y);
    r.Kraft3 = num(Kraft3);
    r.XL2 = num(XL2);
    r.XL3 = num(XL3);
    r.W01 = num(W01);
    r.W06 = num(W06);
    r.W08 = num(W08);
    r.W15 = num(W15);
    r.W17 = num(W17);
    r.W18 = num(W18);
    r.W21 = num(W21);
    r.W21_empty = empty(W21);
    return r;
}

OhneRow read_ohne_row(const TDataSet& ohne)
{
    return OhneRowReader(ohne).read();
}

std::vector<OhneRow> read_ohne_rows(TDataSet& ohne)
{
    std::vector<OhneRow> rows;
    // A closed query gives no rows and is not moved.
    if (!ohne.Active())
        return rows;
    const OhneRowReader reader(ohne);
    for (ohne.First(); !ohne.Eof(); ohne.Next())
        rows.push_back(reader.read());
    return rows;
}

bool locate_ohne_id(TDataSet& ohne, int id)
{
    // Searches from the first record and stops at the first match. The former position is lost
    // even when nothing is found.
    for (ohne.First(); !ohne.Eof(); ohne.Next())
        if (int(num(ohne.FindField(QLatin1String("ID")))) == id)
            return true;
    return false;
}
