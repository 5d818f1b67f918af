#include "ADODB.h"

#include "SqlText.h"
#include "VariantKind.h"

#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

TFieldType field_type_of(const char* declType)
{
    if (!declType || !*declType)
        return ftUnknown;
    const QString t = QString::fromUtf8(declType).toUpper();
    if (t.contains(QLatin1String("BOOL")) || t == QLatin1String("BIT") || t == QLatin1String("YESNO"))
        return ftBoolean;
    if (t.contains(QLatin1String("INT")))
        return ftInteger;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT"))
        || t.contains(QLatin1String("MEMO")))
        return ftString;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB"))
        || t.contains(QLatin1String("NUM")) || t.contains(QLatin1String("DEC")) || t.contains(QLatin1String("CURR")))
        return ftFloat;
    return ftUnknown;
}

QVariant column_value(sqlite3_stmt* stmt, int col, TFieldType type)
{
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        if (type == ftFloat)
            return QVariant(double(sqlite3_column_int64(stmt, col)));
        return QVariant(qlonglong(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, col));
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, col));
        return QVariant(QByteArray(data, sqlite3_column_bytes(stmt, col)));
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, col)));
    }
    }
}

// column_value, made in place at the end of a row's values, from the
// column's value as the statement holds it (read under the connection's
// lock, so that the value is not changed meanwhile).
void append_column_value(RowValues& values, sqlite3_value* v, TFieldType type)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        values.emplace_back();
        return;
    case SQLITE_INTEGER:
        if (type == ftFloat)
            values.emplace_back(double(sqlite3_value_int64(v)));
        else
            values.emplace_back(qlonglong(sqlite3_value_int64(v)));
        return;
    case SQLITE_FLOAT:
        values.emplace_back(sqlite3_value_double(v));
        return;
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_value_blob(v));
        values.emplace_back(QByteArray(data, sqlite3_value_bytes(v)));
        return;
    }
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        values.emplace_back(QString::fromUtf8(text, sqlite3_value_bytes(v)));
        return;
    }
    }
}

void bind_value(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    // The kinds a table's fields store, bound without conversions.
    switch (variant_type_id(v)) {
    case QMetaType::Double:
        sqlite3_bind_double(stmt, index, *static_cast<const double*>(v.constData()));
        return;
    case QMetaType::LongLong:
        sqlite3_bind_int64(stmt, index, *static_cast<const qlonglong*>(v.constData()));
        return;
    case QMetaType::QString: {
        const QByteArray u = static_cast<const QString*>(v.constData())->toUtf8();
        sqlite3_bind_text(stmt, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    default:
        break;
    }
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (variant_type_id(v)) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(stmt, index, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, v.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray u = v.toString().toUtf8();
        sqlite3_bind_text(stmt, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

// SQLite's column affinity of a declared type.
enum class ColumnAffinity { Integer, Text, Blob, Real, Numeric };

ColumnAffinity affinity_of(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("INT")))
        return ColumnAffinity::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("TEXT")))
        return ColumnAffinity::Text;
    if (t.isEmpty() || t.contains(QLatin1String("BLOB")))
        return ColumnAffinity::Blob;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return ColumnAffinity::Real;
    return ColumnAffinity::Numeric;
}

// Whether a column of this affinity gives back every value that a field of
// this kind stores (numbers of the kind, texts) exactly as it was bound.
bool affinity_keeps(ColumnAffinity a, TFieldType type)
{
    switch (type) {
    case ftString:
        return a == ColumnAffinity::Text;
    case ftFloat:
        return a == ColumnAffinity::Real;
    case ftInteger:
    case ftBoolean:
        return a == ColumnAffinity::Integer;
    case ftUnknown:
        break;
    }
    return false;
}

bool only_space(const char* p, const char* end)
{
    for (; p && p < end; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != ';')
            return false;
    return true;
}

// Resets a statement whose parameters are bound on every use, or that knows
// what they hold (the writes): its bindings need no clearing.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* s) : s_(s) {}
    ~StatementReset() { sqlite3_reset(s_); }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* s_;
};

// Resets a cached statement when the call using it ends, however it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    ~StatementUse()
    {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* s_;
};

} // namespace

// ---------------------------------------------------------------- TBoundStatement

TBoundStatement::TBoundStatement(sqlite3_stmt* stmt) : stmt_(stmt)
{
    params_.resize(std::size_t(std::max(sqlite3_bind_parameter_count(stmt), 0)));
}

// Binds a number or NULL to a parameter that does not hold it.
void TBoundStatement::set_number(int index, Param::Kind kind, quint64 bits)
{
    Param* p = param(index);
    int rc;
    if (kind == Param::Null) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (kind == Param::Double) {
        double d;
        std::memcpy(&d, &bits, sizeof d);
        rc = sqlite3_bind_double(stmt_, index, d);
    } else {
        rc = sqlite3_bind_int64(stmt_, index, qint64(bits));
    }
    if (!p)
        return;
    if (rc != SQLITE_OK) {
        // Whatever the parameter held stays bound (its text kept too).
        p->kind = Param::Unknown;
        return;
    }
    p->kind = kind;
    p->bits = bits;
    if (!p->utf8.isNull() || !p->text.isNull()) {
        p->text = QString();
        p->utf8 = QByteArray();
    }
}

void TBoundStatement::bind_int64(int index, qint64 value)
{
    bind_number(index, Param::Int64, quint64(value));
}

void TBoundStatement::rebind(int index, const QVariant& v)
{
    switch (variant_type_id(v)) {
    case QMetaType::Double: {
        quint64 bits;
        std::memcpy(&bits, v.constData(), sizeof bits);
        bind_number(index, Param::Double, bits);
        return;
    }
    case QMetaType::LongLong:
        bind_number(index, Param::Int64, quint64(*static_cast<const qlonglong*>(v.constData())));
        return;
    case QMetaType::UnknownType:
        bind_number(index, Param::Null, 0);
        return;
    case QMetaType::QString:
        break;
    default: {
        // Other kinds, as bind_value binds them (a text made of them is
        // copied by SQLite): the parameter's value is not kept track of.
        // A text it held stays alive until the parameter holds another.
        bind_value(stmt_, index, v);
        if (Param* p = param(index))
            p->kind = Param::Unknown;
        return;
    }
    }
    const QString& text = *static_cast<const QString*>(v.constData());
    Param* p = param(index);
    if (p && p->kind == Param::Text && p->text == text)
        return;   // the same text in other storage
    QByteArray u = text.toUtf8();
    if (!p) {
        sqlite3_bind_text(stmt_, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        return;
    }
    const int rc = sqlite3_bind_text(stmt_, index, u.constData(), int(u.size()), SQLITE_STATIC);
    if (rc != SQLITE_OK) {
        p->kind = Param::Unknown;
        return;
    }
    // The bytes move into the parameter's slot without moving in memory.
    p->utf8 = std::move(u);
    p->text = text;
    p->kind = Param::Text;
}

// ---------------------------------------------------------------- TADOConnection

qint64& TADOConnection::unseenChanges()
{
    static qint64 changes = 0;
    return changes;
}

void TADOConnection::count_unseen_change(void*)
{
    ++unseenChanges();
}

qint64 TADOConnection::pragma_number(const QString& pragma)
{
    sqlite3_stmt* value = statement(pragma);
    StatementReset use(value);
    if (sqlite3_step(value) == SQLITE_ROW)
        return sqlite3_column_int64(value, 0);
    return -1;
}

qint64 TADOConnection::data_version()
{
    return pragma_number(QStringLiteral("PRAGMA data_version"));
}

// Every connection of the program, to know whether a file is still open.
std::vector<TADOConnection*>& TADOConnection::live()
{
    static std::vector<TADOConnection*> connections;
    return connections;
}

std::vector<TADOConnection::Parked>& TADOConnection::parked()
{
    static std::vector<Parked> handles;
    return handles;
}

TADOConnection::TADOConnection()
{
    live().push_back(this);
}

TADOConnection::~TADOConnection()
{
    Close();
    for (TADOQuery* q : queries_)
        q->connection_ = nullptr;
    auto& all = live();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void TADOConnection::setConnectionString(const QString& text)
{
    if (text == connectionString_)
        return;
    Close();
    connectionString_ = text;
}

namespace {

// The value of a key of a connection string ("k1=v1;k2=v2;"), keys without
// case. A value that starts with " or ' runs to its closing quote, a doubled
// quote standing for one; an unquoted value runs to the next ";".
std::optional<QString> connection_value(const QString& text, QLatin1String key)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype eq = text.indexOf(QLatin1Char('='), i);
        const qsizetype semi = text.indexOf(QLatin1Char(';'), i);
        if (eq < 0)
            break;
        if (semi >= 0 && semi < eq) {   // a part without "="
            i = semi + 1;
            continue;
        }
        const QString name = text.mid(i, eq - i).trimmed();
        qsizetype at = eq + 1;
        while (at < n && text[at].isSpace())
            ++at;
        QString value;
        if (at < n && (text[at] == QLatin1Char('"') || text[at] == QLatin1Char('\''))) {
            const QChar quote = text[at++];
            while (at < n) {
                if (text[at] == quote) {
                    if (at + 1 < n && text[at + 1] == quote) {
                        value += quote;
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                value += text[at++];
            }
            const qsizetype end = text.indexOf(QLatin1Char(';'), at);
            i = end < 0 ? n : end + 1;
        } else {
            const qsizetype end = text.indexOf(QLatin1Char(';'), at);
            value = text.mid(at, (end < 0 ? n : end) - at).trimmed();
            i = end < 0 ? n : end + 1;
        }
        if (name.compare(key, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

}  // namespace

QString TADOConnection::connection_string_for(const QString& file, bool readOnly)
{
    QString quoted = file;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QStringLiteral("Data Source=\"%1\";").arg(quoted) + (readOnly ? QStringLiteral("Mode=Read;") : QString());
}

QString TADOConnection::DatabaseFile() const
{
    const QString s = connectionString_.trimmed();
    if (!s.contains(QLatin1Char('=')))
        return s;
    return connection_value(s, QLatin1String("Data Source")).value_or(QString());
}

bool TADOConnection::ReadOnly() const
{
    if (readOnly_)
        return true;
    if (!connectionString_.contains(QLatin1Char('=')))
        return false;
    const std::optional<QString> mode = connection_value(connectionString_, QLatin1String("Mode"));
    return mode && mode->compare(QLatin1String("Read"), Qt::CaseInsensitive) == 0;
}

void TADOConnection::setConnected(bool on)
{
    if (on)
        Open();
    else
        Close();
}

void TADOConnection::Open()
{
    if (db_)
        return;
    const QString path = DatabaseFile();
    if (path.isEmpty())
        throw EDatabaseError(QStringLiteral("No database file is named in the connection string \"%1\"")
                                 .arg(connectionString_));
    const QFileInfo info(path);
    if (!info.exists())
        throw EDatabaseError(QStringLiteral("Database file \"%1\" not found").arg(path), DatabaseFailure::Missing, path);
    if (!info.isFile() || !info.isReadable())
        throw EDatabaseError(QStringLiteral("Database file \"%1\" cannot be read").arg(path),
                             DatabaseFailure::Unreadable, path);
    const QString file = info.absoluteFilePath();
    // The handle another connection to this file left while the file stayed
    // open here anyway, with its prepared statements.
    auto& handles = parked();
    for (auto it = handles.begin(); it != handles.end(); ++it)
        if (it->file == file && it->readOnly == ReadOnly()) {
            db_ = it->db;
            statements_ = std::move(it->statements);
            boundStatements_ = std::move(it->boundStatements);
            shapes_ = std::move(it->shapes);
            shapesSchema_ = it->shapesSchema;
            handleId_ = it->handleId;
            openFile_ = file;
            handles.erase(it);
            return;
        }
    // SQLite counts every block it allocates under a process-wide lock, for
    // statistics nothing here reads; a statement run allocates and frees a
    // few blocks. Set before SQLite starts up; where something started it
    // earlier the call is refused and the counting stays, which is correct.
    static const bool memoryCountingOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(memoryCountingOff);
    sqlite3* db = nullptr;
    const int mode = ReadOnly() ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw EDatabaseError(QStringLiteral("Cannot open database \"%1\": %2").arg(path, reason));
    }
    // The file is read only now: a file that is no database shows here.
    char* err = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &err) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        sqlite3_close(db);
        throw EDatabaseError(QStringLiteral("Cannot open database \"%1\": %2").arg(path, reason));
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_rollback_hook(db, &TADOConnection::count_unseen_change, nullptr);
    if (mode == SQLITE_OPEN_READWRITE) {
        // The program commits row by row (a recalculation posts hundreds of
        // rows): with a write-ahead log and normal syncing a commit costs no
        // disk flush. The file stays consistent after any crash; a power loss
        // may drop the last commits. Refused (another connection busy): the
        // connection keeps the file's mode, which is correct, only slower.
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        // Where SQLite was built to zero every page a delete frees, emptying
        // a table writes each of its pages to the log once more just to
        // blank it, and the rows written next use those pages again. Deleted
        // content is still overwritten on the pages that stay in use; only
        // pages handed back to the free list keep theirs until reused. Not
        // a durability setting: commits stay as safe as before.
        sqlite3_exec(db, "PRAGMA secure_delete=FAST", nullptr, nullptr, nullptr);
    }
    db_ = db;
    openFile_ = file;
    static qint64 openedHandles = 0;
    handleId_ = ++openedHandles;
}

void TADOConnection::Close()
{
    if (!db_)
        return;
    const std::vector<TADOQuery*> open = queries_;
    for (TADOQuery* q : open)
        q->Close();
    // While another connection of the program keeps the file open, closing
    // this handle frees nothing: it is parked for the next connection to the
    // file (a stage that connects and disconnects on every run). A running
    // transaction is rolled back by closing, as ever.
    const bool fileStaysOpen = std::any_of(live().begin(), live().end(), [this](const TADOConnection* c) {
        return c != this && c->db_ && c->openFile_ == openFile_;
    });
    if (fileStaysOpen && sqlite3_get_autocommit(db_)) {
        parked().push_back({openFile_, ReadOnly(), db_, std::move(statements_), std::move(boundStatements_),
                            std::move(shapes_), shapesSchema_, handleId_});
        statements_.clear();
        boundStatements_.clear();
        shapes_.clear();
        shapesSchema_ = -1;
        db_ = nullptr;
        openFile_.clear();
        transaction_ = false;
        return;
    }
    if (!fileStaysOpen) {
        // The last connection to the file: parked handles close first.
        auto& handles = parked();
        for (auto it = handles.begin(); it != handles.end();) {
            if (it->file != openFile_) {
                ++it;
                continue;
            }
            finalize_statements(it->statements, it->boundStatements);
            sqlite3_close_v2(it->db);
            it = handles.erase(it);
        }
    }
    finalize_statements(statements_, boundStatements_);
    shapes_.clear();
    shapesSchema_ = -1;
    if (!ReadOnly()) {
        // The last connection hands the file back in its plain journal mode,
        // so a read-only reader (another program, a copy) needs no log files.
        // While others still have it open this is refused at once.
        sqlite3_busy_timeout(db_, 0);
        sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    openFile_.clear();
    transaction_ = false;
}

sqlite3* TADOConnection::handle()
{
    Open();
    return db_;
}

namespace {

// Whether the folder of the database file has no room left: next to no free
// space on its disk, or a size limit of this process (a quota, a limit set
// for the session) that the file has reached. The library reports a write
// that failed for want of room as a plain I/O error unless the system said
// ENOSPC, and keeps no reliable errno for it.
bool no_room_for(sqlite3* db)
{
    const char* name = sqlite3_db_filename(db, "main");
    if (!name || !*name)
        return false;
    struct stat file {};
    if (::stat(name, &file) != 0)
        return false;
    struct statvfs disk {};
    const QByteArray folder = QFile::encodeName(QFileInfo(QString::fromUtf8(name)).absolutePath());
    if (::statvfs(folder.constData(), &disk) == 0 && std::uint64_t(disk.f_bavail) * disk.f_frsize < 1024 * 1024)
        return true;
    rlimit size {};
    return ::getrlimit(RLIMIT_FSIZE, &size) == 0 && size.rlim_cur != RLIM_INFINITY
        && rlim_t(file.st_size) + 1024 * 1024 > size.rlim_cur;
}

// A full disk, a file-size limit or a quota all leave the user without room.
DatabaseFailure failure_of(sqlite3* db)
{
    if (!db)
        return DatabaseFailure::Other;
    const int extended = sqlite3_extended_errcode(db);
    const int code = extended & 0xff;
    const int sys = sqlite3_system_errno(db);
    if (code == SQLITE_FULL || sys == ENOSPC || sys == EFBIG || sys == EDQUOT)
        return DatabaseFailure::DiskFull;
    if (code == SQLITE_READONLY || sys == EROFS)
        return DatabaseFailure::ReadOnly;
    if (code == SQLITE_IOERR && no_room_for(db))
        return DatabaseFailure::DiskFull;
    return DatabaseFailure::Other;
}

}  // namespace

void TADOConnection::raise_error(const QString& what) const
{
    const QString reason = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("not connected");
    throw EDatabaseError(QStringLiteral("%1: %2").arg(what, reason), failure_of(db_));
}

sqlite3_stmt* TADOConnection::statement(const QString& sql)
{
    auto it = statements_.constFind(sql);
    if (it != statements_.constEnd())
        return it.value();
    sqlite3_stmt* stmt = prepare(sql);
    statements_.insert(sql, stmt);
    return stmt;
}

sqlite3_stmt* TADOConnection::prepare(const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(handle(), text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
        raise_error(QStringLiteral("SQL error in \"%1\"").arg(sql.simplified()));
    if (!stmt)
        throw EDatabaseError(QStringLiteral("Empty SQL statement"));
    return stmt;
}

void TADOConnection::finalize_statements(QHash<QString, sqlite3_stmt*>& statements,
                                         QHash<QString, std::shared_ptr<TBoundStatement>>& bound)
{
    for (sqlite3_stmt* s : std::as_const(statements))
        sqlite3_finalize(s);
    statements.clear();
    // A statement goes before the texts its parameters point to.
    for (const auto& b : std::as_const(bound))
        sqlite3_finalize(b->handle());
    bound.clear();
}

TBoundStatement* TADOConnection::bound_statement(const QString& sql)
{
    if (const auto it = boundStatements_.constFind(sql); it != boundStatements_.constEnd())
        return it->get();
    auto bound = std::make_shared<TBoundStatement>(prepare(sql));
    boundStatements_.insert(sql, bound);
    return bound.get();
}

int TADOConnection::Execute(const QString& sql)
{
    const QString text = sql_text::quote_index_column(sql);
    // Anything but the transaction's own statements may change rows
    // unseen by the queries' count of their writes.
    if (text != QLatin1String("BEGIN") && text != QLatin1String("COMMIT"))
        ++unseenChanges();
    // A single statement is prepared once and kept (a recalculation begins
    // and commits many transactions and empties the same tables each run).
    sqlite3* db = handle();
    sqlite3_stmt* stmt = nullptr;
    if (const auto hit = statements_.constFind(text); hit != statements_.constEnd()) {
        stmt = *hit;
    } else {
        const QByteArray utf8 = text.toUtf8();
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, &tail) == SQLITE_OK && stmt
            && only_space(tail, utf8.constData() + utf8.size())) {
            statements_.insert(text, stmt);
        } else {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
    }
    if (stmt) {
        int rc;
        {
            StatementUse use(stmt);
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE)
                throw EDatabaseError(QStringLiteral("SQL error in \"%1\": %2")
                                         .arg(sql.simplified(), QString::fromUtf8(sqlite3_errmsg(db))),
                                     failure_of(db));
        }
        return sqlite3_changes(db);
    }
    // Several statements, or one that does not prepare: run as given, for
    // the error text of the statement at fault.
    char* err = nullptr;
    if (sqlite3_exec(handle(), text.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(err ? err : "error");
        sqlite3_free(err);
        throw EDatabaseError(QStringLiteral("SQL error in \"%1\": %2").arg(sql.simplified(), reason),
                             failure_of(db_));
    }
    return sqlite3_changes(db_);
}

int TADOConnection::schema_version()
{
    return int(pragma_number(QStringLiteral("PRAGMA schema_version")));
}

TADOConnection::ContentStamp TADOConnection::content_stamp()
{
    ContentStamp s;
    sqlite3* db = handle();
    s.handle = handleId_;
    s.schema = schema_version();
    s.dataVersion = data_version();
    // Every row inserted, changed or deleted through this handle, by any
    // statement or trigger, since it was opened.
    s.changes = sqlite3_total_changes64(db);
    return s;
}

const TADOConnection::TableShape* TADOConnection::table_shape(const QString& table)
{
    // The shapes are read again once the schema changed (on any connection).
    const int schema = schema_version();
    if (schema < 0)
        return nullptr;
    if (schema != shapesSchema_) {
        shapes_.clear();
        shapesSchema_ = schema;
    }
    const QString key = table.toLower();
    auto shape = shapes_.find(key);
    if (shape != shapes_.end())
        return &*shape;
    TableShape s;
    const QByteArray name = table.toUtf8();
    sqlite3_stmt* info =
        statement(QStringLiteral("SELECT name, type, dflt_value IS NOT NULL, pk, hidden FROM pragma_table_xinfo(?)"));
    bool rowidNamed = false;
    {
        StatementUse use(info);
        sqlite3_bind_text(info, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        int keyColumns = 0;
        QString keyName;
        while (sqlite3_step(info) == SQLITE_ROW) {
            TableColumn c;
            c.type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
            const bool key = sqlite3_column_int(info, 3) != 0;
            c.plain = sqlite3_column_int(info, 2) == 0 && !key && sqlite3_column_int(info, 4) == 0;
            const QString name =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0))).toLower();
            if (key) {
                ++keyColumns;
                keyName = name;
            }
            if (name == QLatin1String("rowid") || name == QLatin1String("oid") || name == QLatin1String("_rowid_"))
                rowidNamed = true;
            s.columns.insert(name, c);
        }
        // A key of one INTEGER column without an index of its own is the
        // row id: a new row's value there is its row id.
        if (keyColumns == 1) {
            TableColumn& k = s.columns[keyName];
            if (k.type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0) {
                sqlite3_stmt* indexes =
                    statement(QStringLiteral("SELECT count(*) FROM pragma_index_list(?) WHERE origin = 'pk'"));
                StatementUse useIndexes(indexes);
                sqlite3_bind_text(indexes, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                k.rowid = sqlite3_step(indexes) == SQLITE_ROW && sqlite3_column_int(indexes, 0) == 0;
            }
        }
    }
    // Triggers of the file and of the connection's own temporary schema.
    sqlite3_stmt* triggers = statement(QStringLiteral(
        "SELECT (SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE)"
        " + (SELECT count(*) FROM sqlite_temp_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE)"));
    {
        StatementUse use(triggers);
        sqlite3_bind_text(triggers, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        s.triggers = sqlite3_step(triggers) != SQLITE_ROW || sqlite3_column_int(triggers, 0) != 0;
    }
    // Read for words only: a table whose text names any of them anywhere
    // (a conflict clause, WITHOUT ROWID) is not batched, nor one that names
    // AUTOINCREMENT unless its key is declared so (see below).
    sqlite3_stmt* text = statement(QStringLiteral(
        "SELECT sql, name, (SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE)"
        " FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"));
    {
        StatementUse use(text);
        sqlite3_bind_text(text, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(text) == SQLITE_ROW && sqlite3_column_type(text, 0) == SQLITE_TEXT) {
            const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(text, 0)));
            const bool plain = !s.triggers && !rowidNamed && !s.columns.isEmpty()
                && !sql.contains(QLatin1String("CONFLICT"), Qt::CaseInsensitive)
                && !sql.contains(QLatin1String("WITHOUT"), Qt::CaseInsensitive);
            const bool autoincrement = sql.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
            s.batchable = plain && !autoincrement;
            // Only a key that is the row id can be AUTOINCREMENT; where the
            // word stands anywhere else the table is left as it is, and so
            // is a table a temporary one of the same name hides (its number
            // is kept elsewhere).
            s.autoincrement = plain && autoincrement && sqlite3_column_int(text, 2) == 0
                && sql_text::declares_autoincrement_key(sql)
                && std::any_of(s.columns.cbegin(), s.columns.cend(), [](const TableColumn& c) { return c.rowid; });
            s.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(text, 1)));
        }
    }
    return &*shapes_.insert(key, s);
}

bool TADOConnection::inserts_store_as_bound(const QString& table, const std::vector<QString>& columns,
                                            const std::vector<TFieldType>& types, int* rowidColumn)
{
    *rowidColumn = -1;
    const TableShape* shape = table_shape(table);
    if (!shape || shape->triggers || shape->columns.isEmpty())
        return false;
    QStringList seen;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const QString name = columns[i].toLower();
        const auto c = shape->columns.constFind(name);
        if (c == shape->columns.cend() || seen.contains(name))
            return false;
        seen.push_back(name);
        if (c->rowid && types[i] == ftInteger) {
            *rowidColumn = int(i);
            continue;
        }
        if (!c->plain || !affinity_keeps(affinity_of(c->type), types[i]))
            return false;
    }
    return true;
}

bool TADOConnection::inserts_batchable(const QString& table, const std::vector<QString>& columns, QString* sequence)
{
    const TableShape* shape = table_shape(table);
    if (!shape || !(shape->batchable || (sequence && shape->autoincrement)))
        return false;
    for (const QString& column : columns) {
        const auto c = shape->columns.constFind(column.toLower());
        if (c == shape->columns.cend() || c->rowid)
            return false;
    }
    if (sequence)
        *sequence = shape->autoincrement ? shape->name : QString();
    return true;
}

void TADOConnection::BeginTrans()
{
    if (transaction_)
        throw EDatabaseError(QStringLiteral("A transaction is already running"));
    commitRolledBack_ = false;
    Execute(QStringLiteral("BEGIN"));
    transaction_ = true;
}

void TADOConnection::CommitTrans()
{
    if (!transaction_)
        throw EDatabaseError(QStringLiteral("No transaction is running"));
    try {
        Execute(QStringLiteral("COMMIT"));
    } catch (...) {
        // A commit that failed on a full disk or an I/O error has been
        // rolled back by the library itself: the transaction is over, and
        // a ROLLBACK now would only replace the real cause with "no
        // transaction is active".
        if (db_ && sqlite3_get_autocommit(db_)) {
            transaction_ = false;
            commitRolledBack_ = true;
            ++unseenChanges();
            transaction_ended(true);
        }
        throw;
    }
    transaction_ = false;
    transaction_ended(false);
}

void TADOConnection::RollbackTrans()
{
    // The rollback that a caller sends after a failed commit finds the
    // transaction already undone; its error would hide the commit's.
    if (!transaction_ && commitRolledBack_) {
        commitRolledBack_ = false;
        return;
    }
    if (!transaction_)
        throw EDatabaseError(QStringLiteral("No transaction is running"));
    transaction_ = false;
    // The library may have ended the transaction already (a failed write
    // rolls it back): then there is nothing left to undo in the file.
    if (db_ && sqlite3_get_autocommit(db_))
        ++unseenChanges();
    else
        Execute(QStringLiteral("ROLLBACK"));
    transaction_ended(true);
}

void TADOConnection::transaction_ended(bool rolledBack)
{
    // A copy: reading again may open or close queries.
    const std::vector<TADOQuery*> queries = queries_;
    for (TADOQuery* q : queries) {
        if (std::find(queries_.begin(), queries_.end(), q) == queries_.end() || !q->usedInTransaction_)
            continue;
        q->usedInTransaction_ = false;
        if (rolledBack)
            q->read_again_after_rollback();
    }
}

void TADOConnection::attach(TADOQuery* q)
{
    if (std::find(queries_.begin(), queries_.end(), q) == queries_.end())
        queries_.push_back(q);
}

void TADOConnection::detach(TADOQuery* q)
{
    queries_.erase(std::remove(queries_.begin(), queries_.end(), q), queries_.end());
}

// ---------------------------------------------------------------- TParameters

void TParameters::refresh(const QStringList& names)
{
    std::vector<std::unique_ptr<TParameter>> next;
    for (const QString& n : names) {
        auto it = std::find_if(items_.begin(), items_.end(), [&](const std::unique_ptr<TParameter>& p) {
            return p && p->Name.compare(n, Qt::CaseInsensitive) == 0;
        });
        if (it != items_.end()) {
            next.push_back(std::move(*it));
        } else {
            auto p = std::make_unique<TParameter>();
            p->Name = n;
            next.push_back(std::move(p));
        }
    }
    items_ = std::move(next);
}

TParameter* TParameters::FindParam(const QString& name)
{
    owner_->sync_parameters();
    for (const auto& p : items_)
        if (p->Name.compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TParameter& TParameters::ParamByName(const QString& name)
{
    if (TParameter* p = FindParam(name))
        return *p;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

int TParameters::Count()
{
    owner_->sync_parameters();
    return int(items_.size());
}

TParameter& TParameters::Items(int i)
{
    owner_->sync_parameters();
    if (i < 0 || i >= int(items_.size()))
        throw EDatabaseError(QStringLiteral("Parameter index %1 out of range").arg(i));
    return *items_[i];
}

// ---------------------------------------------------------------- TADOQuery

TADOQuery::TADOQuery() = default;

TADOQuery::TADOQuery(TADOConnection* connection)
{
    setConnection(connection);
}

TADOQuery::~TADOQuery()
{
    Close();
    drop_kept_rows();
    keep_known_shape();
    if (connection_)
        connection_->detach(this);
}

std::vector<TADOQuery::KnownShape>& TADOQuery::known_shapes()
{
    static std::vector<KnownShape> shapes;
    return shapes;
}

void TADOQuery::keep_known_shape()
{
    if (loadShape_.schema < 0 || loadShape_.handle == 0 || !connection_)
        return;
    auto& shapes = known_shapes();
    for (auto it = shapes.begin(); it != shapes.end(); ++it)
        if (it->shape.handle == loadShape_.handle && it->shape.sql == loadShape_.sql) {
            shapes.erase(it);
            break;
        }
    // A few statements are made afresh again and again; more are not kept.
    constexpr std::size_t kKnownShapesKept = 8;
    if (shapes.size() >= kKnownShapesKept)
        shapes.erase(shapes.begin());
    shapes.push_back({std::move(loadShape_), std::move(writeStatements_)});
    loadShape_ = LoadShape();
    writeStatements_.clear();
}

bool TADOQuery::take_known_shape(const QString& sql, qint64 handle, int schema)
{
    auto& shapes = known_shapes();
    for (auto it = shapes.begin(); it != shapes.end(); ++it) {
        if (it->shape.handle != handle || it->shape.sql != sql)
            continue;
        const bool current = it->shape.schema == schema;
        if (current) {
            loadShape_ = std::move(it->shape);
            writeStatements_ = std::move(it->writes);
            lastWrite_ = 0;
        }
        shapes.erase(it);
        return current;
    }
    return false;
}

void TADOQuery::setConnection(TADOConnection* connection)
{
    if (connection == connection_)
        return;
    Close();
    drop_kept_rows();
    if (connection_)
        connection_->detach(this);
    connection_ = connection;
    if (connection_)
        connection_->attach(this);
}

void TADOQuery::setSQL(const QString& text)
{
    Close();
    SQL.setText(text);
}

TADOConnection& TADOQuery::connection()
{
    if (!connection_)
        throw EDatabaseError(QStringLiteral("Missing Connection or ConnectionString"));
    return *connection_;
}

void TADOQuery::sync_parameters()
{
    const QString text = SQL.Text();
    if (text == paramText_)
        return;
    paramText_ = text;
    Parameters.refresh(sql_text::parameter_names(text));
}

void TADOQuery::bind_parameters(sqlite3_stmt* stmt)
{
    sync_parameters();
    const int n = sqlite3_bind_parameter_count(stmt);
    for (int i = 1; i <= n; ++i) {
        const char* raw = sqlite3_bind_parameter_name(stmt, i);
        QVariant value;
        if (raw && *raw) {
            const QString name = QString::fromUtf8(raw + 1);
            if (TParameter* p = Parameters.FindParam(name))
                value = p->Value;
        }
        bind_value(stmt, i, value);
    }
}

bool TADOQuery::needs_reopen() const
{
    return SQL.Text() != loadedText_;
}

// The statements and write shape found for the table last read: a new read
// or a close leaves them to be found again.
void TADOQuery::forget_table_statements()
{
    readStatement_ = nullptr;
    deleteStatement_ = nullptr;
    deleteRangeStatement_ = nullptr;
    spanStatement_ = nullptr;
    deleteAllStatement_ = nullptr;
    lastRowidStatement_ = nullptr;
    sequenceStatement_ = nullptr;
    plainInserts_ = false;
    plainKnown_ = false;
}

void TADOQuery::after_close()
{
    table_.clear();
    projection_.clear();
    origin_.clear();
    forget_table_statements();
    types_.clear();
    loadedText_.clear();
}

int TADOQuery::ExecSQL()
{
    TADOConnection& conn = connection();
    TADOConnection::count_unseen_change(nullptr);   // a statement as given: any change
    const QString text = sql_text::quote_index_column(SQL.Text());
    QByteArray utf8 = text.toUtf8();
    const char* tail = utf8.constData();
    const char* end = tail + utf8.size();
    int changed = 0;
    while (tail < end) {
        sqlite3_stmt* stmt = nullptr;
        const char* next = nullptr;
        if (sqlite3_prepare_v2(conn.handle(), tail, int(end - tail), &stmt, &next) != SQLITE_OK)
            conn.raise_error(QStringLiteral("SQL error in \"%1\"").arg(text.simplified()));
        tail = next;
        if (!stmt)
            continue;
        bind_parameters(stmt);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            conn.raise_error(QStringLiteral("SQL error in \"%1\"").arg(text.simplified()));
        changed += sqlite3_changes(conn.handle());
    }
    rowsAffected_ = changed;
    return changed;
}

void TADOQuery::fill_row(sqlite3_stmt* stmt, Row& row)
{
    // The connection's lock is taken once for the row: the values are read
    // under it as the statement holds them, where each column read would
    // take it again (the lock is recursive; no lock, no call).
    struct RowLock {
        sqlite3_mutex* m;
        explicit RowLock(sqlite3_mutex* lock) : m(lock) { sqlite3_mutex_enter(m); }
        ~RowLock() { sqlite3_mutex_leave(m); }
        RowLock(const RowLock&) = delete;
        RowLock& operator=(const RowLock&) = delete;
    } lock(sqlite3_db_mutex(sqlite3_db_handle(stmt)));
    const int n = int(types_.size());
    row.rowid = table_.isEmpty() ? 0 : sqlite3_value_int64(sqlite3_column_value(stmt, 0));
    const int offset = table_.isEmpty() ? 0 : 1;
    row.values.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        append_column_value(row.values, sqlite3_column_value(stmt, i + offset), types_[i]);
}

void TADOQuery::note_transaction_use()
{
    if (connection_ && connection_->InTransaction())
        usedInTransaction_ = true;
}

void TADOQuery::read_again_after_rollback()
{
    if (!Active())
        return;
    // The rows posted, changed or deleted in the transaction are as the
    // file holds them again; an edit begun on them is dropped with them.
    const int recNo = RecNo();
    const QString sort = Sort();
    try {
        Cancel();
        Close();
        Open();
        if (!sort.isEmpty())
            setSort(sort);
        if (RecordCount() > 0)
            setRecNo(std::clamp(recNo, 1, RecordCount()));
    } catch (const std::exception&) {
        // The failure that ended the transaction is the one the caller
        // reports; a query that cannot be read again stays closed.
    }
}

TDataSet::Snapshot TADOQuery::load_snapshot()
{
    note_transaction_use();
    TADOConnection& conn = connection();
    const QString original = SQL.Text();
    if (original.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("The query has no SQL statement"));
    // The same statement on the same file with an unchanged schema: its
    // columns are known (the statement itself is kept by the connection).
    conn.handle();
    const int schema = conn.schema_version();
    const bool known = schema >= 0
        && ((loadShape_.schema == schema && loadShape_.handle == conn.handle_id() && loadShape_.sql == original)
            || take_known_shape(original, conn.handle_id(), schema));
    const QString sql = known ? QString() : sql_text::quote_index_column(original);
    const sql_text::SelectShape shape = known ? sql_text::SelectShape() : sql_text::analyse_select(sql);

    // A select over one table also reads each row's id, so that changes can
    // be written back; without an ORDER BY the rows come in storage order.
    QString statementText = sql;
    table_.clear();
    if (known) {
        statementText = loadShape_.statementText;
        table_ = loadShape_.table;
        projection_ = loadShape_.projection;
    } else if (shape.singleTable) {
        statementText = QStringLiteral("SELECT rowid, %1 FROM %2%3")
                            .arg(shape.columns, sql_text::quote_identifier(shape.table), shape.rest);
        if (!shape.hasOrderBy && shape.canAddOrder)
            statementText += QStringLiteral(" ORDER BY rowid");
        table_ = shape.table;
        projection_ = shape.columns;
    }
    sqlite3_stmt* stmt = nullptr;
    try {
        stmt = conn.statement(statementText);
    } catch (const EDatabaseError&) {
        if (table_.isEmpty() || known)
            throw;
        // A view or a table without row ids: read it as it stands, read-only.
        table_.clear();
        statementText = sql;
        stmt = conn.statement(statementText);
    }
    if (!known && sqlite3_stmt_readonly(stmt)) {
        // A kept statement learns of a schema changed elsewhere (a column
        // added by another connection) only when it runs: run it once (it
        // only reads), so that its columns below are those of the table as
        // it is now.
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    if (sqlite3_column_count(stmt) == 0)
        throw EDatabaseError(QStringLiteral("The statement returns no rows: \"%1\"").arg(original.simplified()));

    StatementUse use(stmt);
    bind_parameters(stmt);
    const int offset = table_.isEmpty() ? 0 : 1;
    const int n = sqlite3_column_count(stmt) - offset;
    Snapshot snap;
    types_.assign(n, ftUnknown);
    origin_.assign(n, QString());
    forget_table_statements();
    rowidField_ = -1;
    bool wholeTable = false;
    if (known && int(loadShape_.types.size()) == n) {
        wholeTable = loadShape_.wholeTable;
        plainKnown_ = loadShape_.plainKnown;
        plainInserts_ = loadShape_.plainInserts;
        rowidField_ = loadShape_.rowidField;
        types_ = loadShape_.types;
        origin_ = loadShape_.origins;
        snap.columns.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i)
            snap.columns.push_back({loadShape_.names[std::size_t(i)], types_[i]});
    } else {
        wholeTable = !table_.isEmpty() && shape.singleTable && shape.rest.trimmed().isEmpty()
            && sqlite3_bind_parameter_count(stmt) == 0;
        for (int i = 0; i < n; ++i) {
            types_[i] = field_type_of(sqlite3_column_decltype(stmt, i + offset));
            const char* origin = sqlite3_column_origin_name(stmt, i + offset);
            origin_[i] = origin ? QString::fromUtf8(origin) : QString();
            snap.columns.push_back({QString::fromUtf8(sqlite3_column_name(stmt, i + offset)), types_[i]});
            if (types_[i] == ftUnknown || origin_[i].isEmpty())
                wholeTable = false;
        }
        writeStatements_.clear();
        loadShape_ = LoadShape();
        loadShape_.wholeTable = wholeTable;
        if (schema >= 0) {
            loadShape_.sql = original;
            loadShape_.handle = conn.handle_id();
            loadShape_.schema = schema;
            loadShape_.statementText = statementText;
            loadShape_.table = table_;
            loadShape_.projection = projection_;
            loadShape_.types = types_;
            loadShape_.origins = origin_;
            for (const Column& c : snap.columns)
                loadShape_.names.push_back(c.name);
        }
    }
    // The rows this query held when it closed, where they are still the
    // table's rows: what a read would give, in the order it gives them.
    tableWrites_ = table_.isEmpty() ? nullptr : &table_writes(table_);
    TableMirror kept = keptMirror_;
    keptMirror_ = TableMirror();
    if (wholeTable && kept.valid && kept.sql == original && mirror_holds(kept, conn, schema)) {
        snap.rows = std::move(keptRows_);
        keptRows_.clear();
        std::sort(snap.rows.begin(), snap.rows.end(),
                  [](const std::unique_ptr<Row>& a, const std::unique_ptr<Row>& b) { return a->rowid < b->rowid; });
        mirror_ = kept;
        loadedText_ = original;
        return snap;
    }
    drop_kept_rows();
    mirror_ = TableMirror();
    if (wholeTable) {
        // Taken before the rows are read: a commit elsewhere in between
        // shows as a change.
        mirror_.dataVersion = conn.data_version();
        mirror_.handle = conn.handle_id();
        mirror_.schema = schema;
        mirror_.sql = original;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        snap.rows.push_back(new_row());
        fill_row(stmt, *snap.rows.back());
    }
    if (rc != SQLITE_DONE)
        conn.raise_error(QStringLiteral("Cannot read \"%1\"").arg(original.simplified()));
    if (wholeTable && mirror_.dataVersion >= 0 && schema >= 0 && tableWrites_) {
        mirror_.writes = *tableWrites_;
        mirror_.unseen = TADOConnection::unseen_changes();
        mirror_.valid = true;
    }
    // Computed columns take their kind from the values they hold.
    for (int i = 0; i < n; ++i) {
        if (types_[i] != ftUnknown)
            continue;
        TFieldType t = ftString;
        for (const auto& r : snap.rows) {
            const QVariant& v = r->values[i];
            if (!v.isValid() || v.isNull())
                continue;
            t = variant_type_id(v) == QMetaType::Double ? ftFloat : (variant_type_id(v) == QMetaType::LongLong ? ftInteger : ftString);
            break;
        }
        types_[i] = t;
        snap.columns[i].type = t;
    }
    loadedText_ = original;
    return snap;
}

qint64& TADOQuery::table_writes(const QString& table)
{
    // A map: its values stay where they are while others are added.
    static std::map<QString, qint64> writes;
    return writes[table.toLower()];
}

bool TADOQuery::mirror_holds(const TableMirror& m, TADOConnection& conn, int schema)
{
    if (!m.valid || !tableWrites_ || m.handle != conn.handle_id() || m.schema != schema || schema < 0
        || m.unseen != TADOConnection::unseen_changes() || m.writes != *tableWrites_)
        return false;
    // Foreign key actions change rows of other tables unseen.
    int foreignKeys = 1;
    if (sqlite3_db_config(conn.handle(), SQLITE_DBCONFIG_ENABLE_FKEY, -1, &foreignKeys) != SQLITE_OK || foreignKeys)
        return false;
    return m.dataVersion == conn.data_version();
}

void TADOQuery::drop_kept_rows()
{
    keptMirror_ = TableMirror();
    release_rows(keptRows_);
}

bool TADOQuery::keep_rows(std::vector<std::unique_ptr<Row>>& rows)
{
    // Only what costs nothing to ask here; the rest when they are taken. A
    // closed dataset holds no more rows than a recalculation's tables have.
    constexpr std::size_t kKeptRowsAtMost = 4096;
    const bool holds = mirror_.valid && rows.size() <= kKeptRowsAtMost && tableWrites_ && connection_
        && connection_->Connected()
        && mirror_.handle == connection_->handle_id() && mirror_.unseen == TADOConnection::unseen_changes()
        && mirror_.writes == *tableWrites_;
    const TableMirror mirror = mirror_;
    mirror_ = TableMirror();
    if (!holds)
        return false;
    drop_kept_rows();
    keptRows_ = std::move(rows);
    rows.clear();
    keptMirror_ = mirror;
    return true;
}

void TADOQuery::mirror_before_write()
{
    if (!mirror_.valid)
        return;
    if (!tableWrites_ || mirror_.unseen != TADOConnection::unseen_changes() || mirror_.writes != *tableWrites_) {
        mirror_.valid = false;
        return;
    }
    // Rows written here change the table only as the dataset sees where
    // the table has no trigger and no conflict clause of its own (one
    // that replaces or ignores rows). Asked at the first write.
    if (loadShape_.writesSeen < 0 || loadShape_.schema != mirror_.schema) {
        bool seen = false;
        try {
            seen = connection().inserts_batchable(table_, {});
        } catch (const EDatabaseError&) {
        }
        if (loadShape_.schema != mirror_.schema) {
            mirror_.valid = seen;
            return;
        }
        loadShape_.writesSeen = seen ? 1 : 0;
    }
    if (loadShape_.writesSeen == 0)
        mirror_.valid = false;
}

void TADOQuery::wrote(qint64 changedBefore)
{
    sqlite3* db = connection().handle();
    if (sqlite3_total_changes64(db) - changedBefore != sqlite3_changes64(db))
        TADOConnection::count_unseen_change(nullptr);
    if (tableWrites_)
        ++*tableWrites_;
    if (mirror_.valid && mirror_.unseen != TADOConnection::unseen_changes())
        mirror_.valid = false;
}

void TADOQuery::mirror_after_write()
{
    if (mirror_.valid && tableWrites_)
        mirror_.writes = *tableWrites_;
}

void TADOQuery::write_failed()
{
    TADOConnection::count_unseen_change(nullptr);
}

TDataSet::Row TADOQuery::read_row(qint64 rowid)
{
    TADOConnection& conn = connection();
    if (!readStatement_)
        readStatement_ = conn.statement(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid = ?")
                                            .arg(projection_, sql_text::quote_identifier(table_)));
    sqlite3_stmt* stmt = readStatement_;
    StatementUse use(stmt);
    sqlite3_bind_int64(stmt, sqlite3_bind_parameter_count(stmt), rowid);
    Row row;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        fill_row(stmt, row);
        return row;
    }
    if (rc != SQLITE_DONE)
        conn.raise_error(QStringLiteral("Cannot read the new row of \"%1\"").arg(table_));
    // The new row does not match the query's condition: keep what was written.
    row.rowid = rowid;
    return row;
}

TADOQuery::WriteStatement& TADOQuery::write_statement(char kind, const ModifiedFields& modified, int rows)
{
    // Rows of a table come with the same columns set, one after the other.
    if (lastWrite_ < writeStatements_.size()) {
        WriteStatement& w = writeStatements_[lastWrite_];
        if (w.kind == kind && w.rows == rows && w.modified == modified)
            return w;
    }
    for (std::size_t i = 0; i < writeStatements_.size(); ++i) {
        WriteStatement& w = writeStatements_[i];
        if (w.kind == kind && w.rows == rows && w.modified == modified) {
            lastWrite_ = i;
            return w;
        }
    }
    std::vector<int> cols;
    for (int i = 0; i < int(modified.size()); ++i) {
        if (!modified[i])
            continue;
        if (origin_[i].isEmpty())
            throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(Fields(i).FieldName()));
        cols.push_back(i);
    }
    const QString table = sql_text::quote_identifier(table_);
    QStringList names;
    for (int i : cols)
        names.push_back(sql_text::quote_identifier(origin_[i]));
    QString text;
    if (kind == 'U') {
        for (QString& n : names)
            n += QStringLiteral(" = ?");
        text = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, names.join(QStringLiteral(", ")));
    } else if (cols.empty()) {
        text = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    } else {
        const QStringList marks(int(cols.size()), QStringLiteral("?"));
        const QString one = QStringLiteral("(%1)").arg(marks.join(QStringLiteral(", ")));
        text = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, names.join(QStringLiteral(", ")))
            + QStringList(rows, one).join(QStringLiteral(", "));
    }
    TBoundStatement* stmt = connection().bound_statement(text);
    writeStatements_.push_back({kind, modified, std::move(cols), stmt, rows});
    lastWrite_ = writeStatements_.size() - 1;
    return writeStatements_.back();
}

void TADOQuery::write_update(const Row& row, const ModifiedFields& modified)
{
    note_transaction_use();
    if (std::find(modified.begin(), modified.end(), char(1)) == modified.end())
        return;
    // The row keeps the values as set, not as the table stores them.
    mirror_.valid = false;
    const WriteStatement& w = write_statement('U', modified);
    TADOConnection& conn = connection();
    TBoundStatement& bound = *w.stmt;
    sqlite3_stmt* stmt = bound.handle();
    StatementReset use(stmt);
    int k = 1;
    for (int i : w.cols)
        bound.bind(k++, row.values[i]);
    bound.bind_int64(k, row.rowid);
    const qint64 changedBefore = sqlite3_total_changes64(conn.handle());
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        write_failed();
        conn.raise_error(QStringLiteral("Cannot write to \"%1\"").arg(table_));
    }
    wrote(changedBefore);
    if (sqlite3_changes(conn.handle()) == 0)
        throw EDatabaseError(QStringLiteral("The row to change in \"%1\" no longer exists").arg(table_));
}

// Whether the table stores every field of a new row as it is bound; asked
// once per opening, at the first new row.
bool TADOQuery::inserts_kept() const
{
    if (!plainKnown_) {
        plainKnown_ = true;
        plainInserts_ = false;
        rowidField_ = -1;
        if (!table_.isEmpty() && connection_
            && std::none_of(origin_.begin(), origin_.end(), [](const QString& o) { return o.isEmpty(); })) {
            try {
                plainInserts_ = connection_->inserts_store_as_bound(table_, origin_, types_, &rowidField_);
            } catch (const EDatabaseError&) {
                plainInserts_ = false;   // the table's shape cannot be read: read every new row back
            }
        }
        if (loadShape_.schema >= 0 && loadShape_.table == table_ && loadShape_.origins == origin_) {
            loadShape_.plainKnown = true;
            loadShape_.plainInserts = plainInserts_;
            loadShape_.rowidField = rowidField_;
        }
    }
    return plainInserts_;
}

// The row as the table gives it back, when that is the row as written:
// every value of the field's own kind (what the field's conversions store),
// no NaN or -0 (the table changes them), texts in the form a read makes of
// them.
bool TADOQuery::kept_as_written(Row& row, qint64 rowid) const
{
    // What a read makes of an empty text.
    static const QString emptyText = [] {
        QString e;
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db, "SELECT ''", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            e = column_value(stmt, 0, ftString).toString();
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return e;
    }();
    const std::size_t n = types_.size();
    if (row.values.size() != n)
        return false;
    // First whether every value stays as it is; the row is changed only then,
    // where it holds texts or nulls of other kinds.
    QVarLengthArray<int, 16> toTouch;
    for (std::size_t i = 0; i < n; ++i) {
        const QVariant& v = row.values[i];
        switch (variant_type_id(v)) {
        case QMetaType::UnknownType:
            continue;
        case QMetaType::Double: {
            if (int(i) == rowidField_)
                continue;
            if (types_[i] != ftFloat)
                return false;
            // NaN is stored as NULL, -0 as 0: such a row is read back.
            const double d = *static_cast<const double*>(v.constData());
            if (std::isnan(d) || (d == 0.0 && std::signbit(d)))
                return false;
            continue;
        }
        case QMetaType::LongLong:
            if (int(i) == rowidField_)
                continue;
            if (types_[i] != ftInteger && types_[i] != ftBoolean)
                return false;
            continue;
        case QMetaType::QString:
            toTouch.push_back(int(i));
            if (int(i) == rowidField_)
                continue;
            if (types_[i] != ftString)
                return false;
            continue;
        default:
            toTouch.push_back(int(i));
            if (int(i) == rowidField_ || v.isNull())
                continue;
            return false;
        }
    }
    for (int i : toTouch) {
        QVariant& v = row.values[std::size_t(i)];
        if (types_[std::size_t(i)] != ftString || variant_type_id(v) != QMetaType::QString) {
            v = QVariant();   // a null of another kind
            continue;
        }
        const QString& text = *static_cast<const QString*>(v.constData());
        if (text.isEmpty())
            v.setValue(emptyText);   // the text replaced in place
        else if (!QStringView(text).isValidUtf16())
            v = QVariant(QString::fromUtf8(text.toUtf8()));
    }
    if (rowidField_ >= 0)
        row.values[std::size_t(rowidField_)] = QVariant(qlonglong(rowid));
    return true;
}

TDataSet::Row TADOQuery::write_insert(Row& row, const ModifiedFields& modified)
{
    note_transaction_use();
    mirror_before_write();
    const WriteStatement& w = write_statement('I', modified);
    TADOConnection& conn = connection();
    TBoundStatement& bound = *w.stmt;
    sqlite3_stmt* stmt = bound.handle();
    const qint64 changedBefore = sqlite3_total_changes64(conn.handle());
    {
        StatementReset use(stmt);
        int k = 1;
        for (int i : w.cols)
            bound.bind(k++, row.values[i]);
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            write_failed();
            conn.raise_error(QStringLiteral("Cannot add a row to \"%1\"").arg(table_));
        }
    }
    wrote(changedBefore);
    // The mirror takes the write once the row is as the dataset keeps it:
    // a failure in between leaves a row in the table and not in the dataset.
    Row stored = stored_insert(row, sqlite3_last_insert_rowid(conn.handle()));
    mirror_after_write();
    return stored;
}

TDataSet::Row TADOQuery::stored_insert(Row& row, qint64 rowid)
{
    if (!alwaysReadBack_ && inserts_kept() && kept_as_written(row, rowid)) {
        Row kept;
        kept.rowid = rowid;
        kept.values = std::move(row.values);
        return kept;
    }
    Row stored = read_row(rowid);
    if (stored.values.empty()) {
        stored.values = row.values;
        mirror_.valid = false;   // not a row the query reads
    }
    return stored;
}

// Up to 16 rows a statement (where the parameters allow), in statements of
// 16 or 4 rows, the last few rows alone: two statements a table serve every
// count (preparing one costs as much as writing many rows). A new row's id
// is one above the largest in the table (with AUTOINCREMENT, or above the
// table's number in sqlite_sequence where that is larger); the statement's
// rows are checked to have got exactly the ids that adding them one by one
// gives.
void TADOQuery::write_inserts(Row* rows, std::size_t count, const ModifiedFields& modified, std::size_t& written)
{
    note_transaction_use();
    written = 0;
    if (count < 2 || table_.isEmpty() || !connection_)
        return;
    TADOConnection& conn = connection();
    sqlite3* db = conn.handle();
    // Outside a transaction each row is a commit of its own; foreign keys
    // are checked at the end of a statement, not at each of its rows.
    int foreignKeys = 1;
    if (sqlite3_get_autocommit(db) || sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, -1, &foreignKeys) != SQLITE_OK
        || foreignKeys != 0)
        return;
    // Places, not references: finding a statement may add one.
    const std::size_t single = std::size_t(&write_statement('I', modified) - writeStatements_.data());
    const std::size_t width = writeStatements_[single].cols.size();
    if (width == 0)
        return;
    std::size_t most = 16;
    while (most >= 2 && int(most * width) > sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1))
        most /= 2;
    const std::size_t fewer = std::max<std::size_t>(most / 4, 2);
    if (most < 2)
        return;
    // The largest row id now; after each statement it is the last one
    // added (checked below), as nothing else writes in between.
    if (!lastRowidStatement_)
        lastRowidStatement_ =
            conn.statement(QStringLiteral("SELECT max(rowid) FROM %1").arg(sql_text::quote_identifier(table_)));
    qint64 last = 0;
    {
        StatementReset use(lastRowidStatement_);
        if (sqlite3_step(lastRowidStatement_) != SQLITE_ROW)
            return;
        last = sqlite3_column_int64(lastRowidStatement_, 0);
    }
    {
        WriteStatement& one = writeStatements_[single];
        const int prepared = sqlite3_stmt_status(lastRowidStatement_, SQLITE_STMTSTATUS_REPREPARE, 0);
        if (one.batchAskedBy != lastRowidStatement_ || one.batchAskedAt != prepared) {
            std::vector<QString> names;
            for (int i : one.cols)
                names.push_back(origin_[std::size_t(i)]);
            one.batchable = conn.inserts_batchable(table_, names, &one.sequence);
            one.batchAskedBy = lastRowidStatement_;
            one.batchAskedAt = prepared;
        }
        if (!one.batchable)
            return;
        if (!one.sequence.isEmpty()) {
            // AUTOINCREMENT: one above the larger of the largest row id and
            // the table's number in sqlite_sequence (the first entry of its
            // name; none counts as 0). A number of another kind there is
            // left to SQLite, row by row.
            if (!sequenceStatement_) {
                try {
                    sequenceStatement_ = conn.statement(
                        QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ? ORDER BY rowid LIMIT 1"));
                } catch (const EDatabaseError&) {
                    return;
                }
            }
            StatementUse use(sequenceStatement_);
            const QByteArray name = one.sequence.toUtf8();
            sqlite3_bind_text(sequenceStatement_, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            const int rc = sqlite3_step(sequenceStatement_);
            if (rc == SQLITE_ROW) {
                const int kind = sqlite3_column_type(sequenceStatement_, 0);
                if (kind == SQLITE_INTEGER)
                    last = std::max(last, qint64(sqlite3_column_int64(sequenceStatement_, 0)));
                else if (kind != SQLITE_NULL)
                    return;
                else
                    last = std::max<qint64>(last, 0);
            } else if (rc == SQLITE_DONE) {
                last = std::max<qint64>(last, 0);
            } else {
                return;
            }
        }
    }
    mirror_before_write();
    while (count - written >= fewer) {
        const std::size_t left = count - written;
        const std::size_t k = left >= most ? most : fewer;
        if (last > std::numeric_limits<qint64>::max() - qint64(k))
            return;
        const int size = k == most ? 0 : 1;
        std::size_t place = writeStatements_[single].many[size];
        if (place >= writeStatements_.size()) {
            place = std::size_t(&write_statement('I', modified, int(k)) - writeStatements_.data());
            writeStatements_[single].many[size] = place;
        }
        const WriteStatement& one = writeStatements_[single];
        TBoundStatement& bound = *writeStatements_[place].stmt;
        sqlite3_stmt* stmt = bound.handle();
        const qint64 changedBefore = sqlite3_total_changes64(db);
        {
            StatementReset use(stmt);
            int p = 1;
            for (std::size_t r = written; r < written + k; ++r)
                for (int i : one.cols)
                    bound.bind(p++, rows[r].values[std::size_t(i)]);
            if (sqlite3_step(stmt) != SQLITE_DONE) {
                write_failed();
                // A refused statement is undone whole; its rows go one by
                // one. Where the transaction went with it, so does the row.
                if (sqlite3_get_autocommit(db))
                    conn.raise_error(QStringLiteral("Cannot add a row to \"%1\"").arg(table_));
                return;
            }
        }
        wrote(changedBefore);
        if (sqlite3_changes(db) != int(k) || sqlite3_last_insert_rowid(db) != last + qint64(k))
            throw EDatabaseError(QStringLiteral("The rows added to \"%1\" did not get the row ids expected").arg(table_));
        for (std::size_t i = 0; i < k; ++i) {
            rows[written] = stored_insert(rows[written], last + 1 + qint64(i));
            ++written;
        }
        last += qint64(k);
        // The writer puts every row written into the dataset, also when a
        // later statement fails.
        mirror_after_write();
    }
}

void TADOQuery::write_delete(const Row& row)
{
    note_transaction_use();
    mirror_before_write();
    delete_row(row.rowid);
    mirror_after_write();
}

void TADOQuery::delete_row(qint64 rowid)
{
    TADOConnection& conn = connection();
    if (!deleteStatement_)
        deleteStatement_ =
            conn.statement(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sql_text::quote_identifier(table_)));
    sqlite3_stmt* stmt = deleteStatement_;
    StatementReset use(stmt);
    sqlite3_bind_int64(stmt, 1, rowid);
    const qint64 changedBefore = sqlite3_total_changes64(conn.handle());
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        write_failed();
        conn.raise_error(QStringLiteral("Cannot delete from \"%1\"").arg(table_));
    }
    wrote(changedBefore);
}

// The rows' keys in runs of consecutive numbers, one statement a run: every
// row of the table with a key inside a run is one of these rows, so the
// statement deletes exactly what deleting them one by one would.
bool TADOQuery::write_delete_all(const std::vector<std::unique_ptr<Row>>& rows)
{
    note_transaction_use();
    if (table_.isEmpty())
        return false;
    std::vector<qint64> keys;
    keys.reserve(rows.size());
    for (const auto& r : rows)
        keys.push_back(r->rowid);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    TADOConnection& conn = connection();
    const QString table = sql_text::quote_identifier(table_);
    mirror_before_write();
    if (!keys.empty() && keys.back() - keys.front() + 1 == qint64(keys.size())
        && !sqlite3_get_autocommit(conn.handle())) {
        // One run of keys that holds every row of the table: a delete
        // without a condition removes the same rows, and SQLite empties the
        // table at once instead of row by row. Asked inside a transaction,
        // so that no other writer comes between the count and the delete.
        if (!spanStatement_)
            spanStatement_ = conn.statement(QStringLiteral("SELECT (SELECT min(rowid) FROM %1), (SELECT max(rowid) FROM %1), (SELECT count(*) FROM %1)").arg(table));
        sqlite3_stmt* span = spanStatement_;
        bool whole = false;
        {
            StatementReset use(span);
            if (sqlite3_step(span) == SQLITE_ROW && sqlite3_column_type(span, 0) == SQLITE_INTEGER)
                whole = sqlite3_column_int64(span, 0) == keys.front() && sqlite3_column_int64(span, 1) == keys.back()
                    && sqlite3_column_int64(span, 2) == qint64(keys.size());
        }
        if (whole) {
            if (!deleteAllStatement_)
                deleteAllStatement_ = conn.statement(QStringLiteral("DELETE FROM %1").arg(table));
            sqlite3_stmt* all = deleteAllStatement_;
            StatementReset use(all);
            const qint64 changedBefore = sqlite3_total_changes64(conn.handle());
            if (sqlite3_step(all) != SQLITE_DONE) {
                write_failed();
                conn.raise_error(QStringLiteral("Cannot delete from \"%1\"").arg(table_));
            }
            wrote(changedBefore);
            mirror_after_write();   // the dataset lets every row go now
            return true;
        }
    }
    for (std::size_t i = 0; i < keys.size();) {
        std::size_t j = i + 1;
        while (j < keys.size() && keys[j] == keys[j - 1] + 1)
            ++j;
        if (j - i == 1) {
            delete_row(keys[i]);
        } else {
            if (!deleteRangeStatement_)
                deleteRangeStatement_ =
                    conn.statement(QStringLiteral("DELETE FROM %1 WHERE rowid BETWEEN ? AND ?").arg(table));
            sqlite3_stmt* stmt = deleteRangeStatement_;
            StatementReset use(stmt);
            sqlite3_bind_int64(stmt, 1, keys[i]);
            sqlite3_bind_int64(stmt, 2, keys[j - 1]);
            const qint64 changedBefore = sqlite3_total_changes64(conn.handle());
            if (sqlite3_step(stmt) != SQLITE_DONE) {
                write_failed();
                conn.raise_error(QStringLiteral("Cannot delete from \"%1\"").arg(table_));
            }
            wrote(changedBefore);
        }
        i = j;
    }
    mirror_after_write();   // the dataset lets every row go now
    return true;
}
