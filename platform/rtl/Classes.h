#pragma once
// TStringList: the list of lines behind memos, list boxes and the program's
// text files (UTF-8 with byte-order mark and CR LF when written).
#include <QString>
#include <QStringList>

#include "SysUtils.h"

// Raised on a list index out of range.
class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// The decoding LoadFromFile uses: a byte-order mark decides; without one the
// bytes are UTF-8 when they are valid UTF-8, else Windows-1252.
QString decode_text_file(const QByteArray& bytes);
QString decode_cp1252(const QByteArray& bytes);
// Lines split at CR LF, LF or CR; a final line break opens no further line.
QStringList split_lines(const QString& text);

class TStrings {
public:
    virtual ~TStrings() = default;

    int Count() const { return lines_.size(); }
    QString Strings(int i) const;                // raises EStringListError-like Exception out of range
    void setStrings(int i, const QString& s);
    QString operator[](int i) const { return Strings(i); }
    int Add(const QString& s);
    void Insert(int i, const QString& s);
    void Delete(int i);
    void Clear();
    int IndexOf(const QString& s) const;         // without regard to case, -1 when absent
    QString Text() const;                        // lines joined, each ended by CR LF
    void setText(const QString& text);           // split on CR LF, LF or CR
    const QStringList& list() const { return lines_; }
    void Assign(const TStrings& other);

    // Reads a text file: UTF-8 (with or without BOM) or UTF-16 with BOM.
    // Raises EInOutError when the file cannot be read.
    void LoadFromFile(const QString& path);
    // Writes UTF-8 with BOM and CR LF, whole. Raises EInOutError on failure.
    void SaveToFile(const QString& path) const;

protected:
    virtual void changed() {}
    // Add's hook: the new line stands last. A list that keeps itself in order
    // moves it into place and returns where it now stands.
    virtual int appended()
    {
        changed();
        return Count() - 1;
    }
    // setStrings' hook: line i was replaced.
    virtual void replaced(int i)
    {
        Q_UNUSED(i);
        changed();
    }
    QStringList lines_;
};

class TStringList : public TStrings {
};

// Sorts ascending as a sorted list box does: without regard to case, by the
// collation of the user's locale. Items that compare equal keep their order.
void SortByLocale(QStringList& items);
// The comparison SortByLocale orders by: below 0, 0 or above 0.
int CompareByLocale(const QString& a, const QString& b);
