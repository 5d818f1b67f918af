#pragma once
// A data set without data of its own: it only tells a data band how many
// times to print. While a band bound to it prints, RecNo() is the 0-based
// number of the row being printed, so that the variable provider can pick
// the matching line of its own lists.
#include <QString>

class UserDataSet {
public:
    explicit UserDataSet(const QString& name) : name_(name) {}

    QString name() const { return name_; }

    // Number of rows the bound bands print; 0 leaves them out.
    int RangeEndCount() const { return count_; }
    void setRangeEndCount(int rows) { count_ = rows < 0 ? 0 : rows; }
    int RecordCount() const { return count_; }

    int RecNo() const { return recNo_; }
    void setRecNo(int row) { recNo_ = row; }

private:
    QString name_;
    int count_ = 0;
    int recNo_ = 0;
};
