#pragma once
// The C library's number locale of a user's desktop, set by a test for as
// long as a guard lives and put back after: LC_NUMERIC of the named locale
// (a decimal comma in de_DE.UTF-8, a comma and a no-break space in
// fr_FR.UTF-8). A machine without the locale cannot show a locale fault, so
// the guard says which locale is missing and the test fails with that,
// never passes as if it had checked. The build generates the locales it
// can into its own folder and hands it on as LOCPATH.
#include <QByteArray>
#include <QString>

#include <clocale>

namespace pontix_test {

class NumericLocale {
public:
    explicit NumericLocale(const char* name)
        : name_(name)
    {
        if (const char* old = std::setlocale(LC_NUMERIC, nullptr))
            previous_ = old;
        const char* now = std::setlocale(LC_NUMERIC, name_.constData());
        active_ = now != nullptr;
        if (active_)
            point_ = QString::fromLocal8Bit(std::localeconv()->decimal_point);
    }
    ~NumericLocale() { std::setlocale(LC_NUMERIC, previous_.isEmpty() ? "C" : previous_.constData()); }
    NumericLocale(const NumericLocale&) = delete;
    NumericLocale& operator=(const NumericLocale&) = delete;

    // Whether the C library now reads and writes numbers with a comma.
    bool comma() const { return active_ && point_ == QLatin1String(","); }
    // Why the test cannot run, for QVERIFY2: empty when the locale is set.
    QString missing() const
    {
        if (comma())
            return QString();
        if (!active_)
            return QStringLiteral("the locale %1 is not installed on this machine (locale -a; LOCPATH=%2): "
                                  "install the package \"locales\" and build again")
                .arg(QString::fromLatin1(name_), qEnvironmentVariable("LOCPATH"));
        return QStringLiteral("the locale %1 gives the decimal point \"%2\", not \",\"").arg(QString::fromLatin1(name_), point_);
    }

private:
    QByteArray name_;
    QByteArray previous_;
    bool active_ = false;
    QString point_;
};

}  // namespace pontix_test
