#pragma once
// The program's texts: fifteen language lists in which text number n is the
// same phrase in every language. Row 0 of a list holds the list's code, rows
// 1 to 1109 the texts, then empty rows and the program's own texts from row
// 1200 (see first_own_text). Texts are returned exactly
// as stored: trailing tabs and blanks at either end belong to the text.
//
// Each list is one UTF-8 file "<stem>.txt" with one row per line:
//     NNNN<TAB>text
// rows numbered 0, 1, 2 ... in order, the number written with four digits.
// In the text, "\t" stands for a tab, "\s" for a blank, "\r" and "\n" for
// a carriage return and a line feed, and "\\" for a backslash; a blank at
// either end must be written "\s", a tab always as "\t" and a line break as
// "\r" or "\n", so that no editor can silently drop or split them. A line holding only the
// number is an empty row. Lines starting with '#' and empty lines are notes.
// Lines end with LF or CR LF.
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <vector>

// A list file that is missing, unreadable or not of the form above.
class TextStoreError : public std::runtime_error {
public:
    explicit TextStoreError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

class TextStore {
public:
    // The lists in the order of the store's list boxes.
    enum List { DE, GB, PL, IT, RU, CZ, FR, LV, HU, SP, SK, SI, NL, NO, PO };
    static constexpr int list_count = 15;
    static constexpr int last_text = 1109;
    // Rows 1200 to 2198 hold the program's own texts (messages it added to
    // the catalogue's numbering); rows in between stay empty.
    static constexpr int first_own_text = 1200;
    static constexpr int last_own_text = 2198;

    // File stem of each list ("DE", "GB" ... "SK", "SI" ... "PO").
    static QString list_stem(int list);
    // The list whose stem is given (case-insensitive), or -1.
    static int list_of_stem(const QString& stem);

    // Reads the fifteen lists from the folder; throws TextStoreError naming
    // the file (and line) that is missing or malformed. On failure the store
    // keeps what it held before.
    void load(const QString& folder);
    // Reads the lists named now, as load() does, and each other list when it
    // is first asked for: a start needs only the lists it shows. A later list
    // that is missing or malformed throws TextStoreError naming the file (and
    // line) at its first use, and again at every use after, until it reads.
    void open(const QString& folder, std::initializer_list<int> now);
    bool is_loaded() const { return loaded_; }
    // Whether the list has been read: no text of a list not read yet can
    // have been shown.
    bool has_read(int list) const { return list >= 0 && list < list_count && read_[list]; }
    QString folder() const { return folder_; }

    // Row n of the list, exactly as stored: row 0 is the code, rows after
    // the last text are empty. Throws std::out_of_range for a list or a row
    // that does not exist.
    QString text(int list, int n) const;
    QString code(int list) const { return text(list, 0); }
    // Rows of the list, code and empty tail included. A list not read yet is
    // read here (see open()).
    int row_count(int list) const;
    const QStringList& rows(int list) const;

    // One list file's rows; throws TextStoreError with the file name and
    // the line at fault.
    static QStringList read_list_file(const QString& path);
    // One row of the file format, without its number: "\sA\tB" -> " A<TAB>B".
    // Throws TextStoreError on an unknown escape or a raw tab, line break or
    // end blank.
    static QString decode(const QString& field);
    static QString decode(QStringView field);
    // The inverse of decode().
    static QString encode(const QString& text);

private:
    // One list file, checked to hold every text up to last_text.
    static QStringList read_checked_list(const QString& folder, int list);

    mutable std::array<QStringList, list_count> lists_;
    mutable std::array<bool, list_count> read_{};
    QString folder_;
    bool loaded_ = false;
};
