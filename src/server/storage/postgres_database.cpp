#include "server/storage/postgres_database.h"

#include <algorithm>
#include <cctype>
#include <pqxx/pqxx>
#include <unordered_map>

namespace mv::server {
namespace {

// Type ids of PostgreSQL's whole-number columns.
constexpr pqxx::oid kInt8 = 20, kInt2 = 21, kInt4 = 23;
constexpr int kMostAttempts = 8;
/// Commits made at once by one server: enough that the round trips of one overlap the flush of
/// another, few enough that each still gathers what arrives meanwhile.
constexpr int kCommitLanes = 8;

/// "?1" becomes "$1".
std::string InPostgresForm(std::string_view sql) {
  std::string converted(sql);
  for (std::size_t i = 0; i + 1 < converted.size(); ++i) {
    if (converted[i] == '?' && converted[i + 1] >= '0' && converted[i + 1] <= '9') {
      converted[i] = '$';
    }
  }
  return converted;
}

}  // namespace

class PostgresConnection : public Transaction {
 public:
  explicit PostgresConnection(const std::string& address) : connection_(address) {}

  void Begin() {
    work_.emplace(connection_);
    KeepInserts(false);
  }
  void Commit() {
    work_->commit();
    work_.reset();
  }
  void Abandon() { work_.reset(); }

  /// A savepoint before each part of a transaction that holds several, once one of them has
  /// failed, so that a part that fails can be undone alone. None is released: a part that
  /// follows puts its own above it, and undoing goes back to the latest.
  void BeginPart() { work_->exec("SAVEPOINT part"); }
  void UndoPart() { work_->exec("ROLLBACK TO SAVEPOINT part"); }

  /// Whether the part since `BeginPart` or `StartPart` may have changed anything: a statement
  /// other than a SELECT ran, or one failed.
  void StartPart() { changed_ = false; }
  bool PartChanged() const { return changed_; }

  std::vector<Row> Query(std::string_view sql, std::span<const Value> parameters) override {
    if (!IsSelect(sql)) changed_ = true;
    try {
      return Run(sql, parameters);
    } catch (...) {
      changed_ = true;
      throw;
    }
  }

  /// While on, `InsertLater` keeps its rows for `InsertKept`; off, it inserts them at once.
  void KeepInserts(bool on) {
    keepInserts_ = on;
    kept_.clear();
  }
  void InsertLater(std::string_view head, std::initializer_list<Value> values) override {
    if (!keepInserts_) return Transaction::InsertLater(head, values);
    changed_ = true;
    const auto same = std::ranges::find(kept_, head, &Kept::head);
    Kept& kept = same != kept_.end() ? *same : kept_.emplace_back(Kept{std::string(head)});
    if (kept.columns != 0 && kept.columns != values.size()) {
      throw StorageError("rows of one insert differ in their columns: " + kept.head);
    }
    kept.columns = values.size();
    kept.values.insert(kept.values.end(), values.begin(), values.end());
  }
  void InsertLaterRowsOf(std::string_view head, std::size_t column, const Value& value) override {
    const auto same = std::ranges::find(kept_, head, &Kept::head);
    if (same == kept_.end()) return;
    for (std::size_t at = column; at < same->values.size(); at += same->columns) {
      if (same->values[at] == value) return InsertKept();
    }
  }
  /// One statement for each head, in the order the heads came.
  void InsertKept() {
    for (const Kept& kept : kept_) {
      Query(InsertOfRows(kept.head, kept.columns, kept.values.size() / kept.columns), kept.values);
    }
    kept_.clear();
  }

  std::string_view RowLock() const override { return " FOR UPDATE"; }
  std::string RowLockOf(std::string_view table) const override {
    return " FOR UPDATE OF " + std::string(table);
  }

 private:
  static bool IsSelect(std::string_view sql) {
    return sql.size() >= 6 &&
           std::ranges::equal(sql.substr(0, 6), std::string_view("SELECT"),
                              [](char a, char b) { return std::toupper(a) == b; });
  }

  std::vector<Row> Run(std::string_view sql, std::span<const Value> parameters) {
    const std::string& name = Prepared(sql);
    std::vector<std::string> texts(parameters.size());
    std::vector<const char*> pointers(parameters.size(), nullptr);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      if (const auto* number = std::get_if<std::int64_t>(&parameters[i])) {
        texts[i] = std::to_string(*number);
      } else if (const auto* text = std::get_if<std::string>(&parameters[i])) {
        texts[i] = *text;
      } else {
        continue;
      }
      pointers[i] = texts[i].c_str();
    }
    const pqxx::result result =
        work_->exec_prepared(name, pqxx::prepare::make_dynamic_params(pointers));
    std::vector<Row> rows(result.size());
    for (std::size_t r = 0; r < result.size(); ++r) {
      for (pqxx::row::size_type c = 0; c < result.columns(); ++c) {
        const pqxx::field field = result[r][c];
        const pqxx::oid type = result.column_type(c);
        if (field.is_null()) {
          rows[r].values.emplace_back(std::monostate{});
        } else if (type == kInt8 || type == kInt4 || type == kInt2) {
          rows[r].values.emplace_back(field.as<std::int64_t>());
        } else {
          rows[r].values.emplace_back(std::string(field.c_str(), field.size()));
        }
      }
    }
    return rows;
  }

  const std::string& Prepared(std::string_view sql) {
    auto [found, added] = statements_.try_emplace(std::string(sql));
    if (added) {
      found->second = "s" + std::to_string(statements_.size());
      try {
        connection_.prepare(found->second, InPostgresForm(sql));
      } catch (...) {
        statements_.erase(found);
        throw;
      }
    }
    return found->second;
  }

  pqxx::connection connection_;
  std::optional<pqxx::work> work_;
  std::unordered_map<std::string, std::string> statements_;
  bool changed_ = false;
  struct Kept {
    std::string head;
    std::size_t columns = 0;
    std::vector<Value> values;
  };
  bool keepInserts_ = false;
  std::vector<Kept> kept_;
};

PostgresDatabase::PostgresDatabase(std::string address)
    : address_(std::move(address)),
      pool_([this] {
        try {
          return std::make_unique<PostgresConnection>(address_);
        } catch (const pqxx::broken_connection& error) {
          throw StorageError(std::string("cannot reach the database: ") + error.what());
        }
      }),
      queue_(kCommitLanes) {
  pool_.Acquire();  // says at once if the database cannot be reached
}

PostgresDatabase::~PostgresDatabase() = default;

void PostgresDatabase::Write(const std::function<void(Transaction&)>& work) {
  queue_.Write(work, [this](const CommitQueue::Batch& batch) { CommitTogether(batch); });
}

namespace {

/// Whether the whole transaction must be run again: it met another one in a way that a
/// savepoint cannot undo, as the locks taken before the savepoint are still held. The client
/// library gives serialization failures and deadlocks a class beside its SQL errors; an SQL
/// error of the same class "40" is taken alike.
bool MetAnother(const pqxx::sql_error& error) { return error.sqlstate().starts_with("40"); }

}  // namespace

namespace {

/// A part of a batch without savepoints failed after it may have changed something.
struct NeedsSavepoints {};

}  // namespace

// A batch runs first without savepoints: each costs a round trip to the database, and most parts
// succeed. A part that fails without having changed anything needs no undoing; one that fails
// otherwise, or a statement that fails (which spoils the transaction), runs the batch again from
// the start with a savepoint before each part, as rarely happens.
void PostgresDatabase::CommitTogether(const CommitQueue::Batch& batch) {
  // A write alone is undone with its transaction, and needs no savepoint.
  const bool alone = batch.size() == 1;
  bool savepoints = false;
  for (int attempt = 1;; ++attempt) {
    auto connection = pool_.Acquire();
    try {
      connection->Begin();
      connection->KeepInserts(!alone && !savepoints);
      const auto undo = [&] {
        if (savepoints) return connection->UndoPart();
        if (!alone) throw NeedsSavepoints{};
        connection->Abandon();
        connection->Begin();
      };
      for (CommitQueue::Waiting* waiting : batch) {
        waiting->failure = nullptr;
        for (int part = 1;; ++part) {
          try {
            if (savepoints) connection->BeginPart();
            connection->StartPart();
            (*waiting->work)(*connection);
            break;
          } catch (const pqxx::unique_violation&) {
            // Another transaction made the same row at once: run again, the part finds it.
            undo();
            if (part == kMostAttempts) {
              waiting->failure = std::make_exception_ptr(
                  StorageError("a row was made by another transaction again and again"));
              break;
            }
          } catch (const RunPartAgain&) {
            // It read from before another transaction's commit: run again, the part sees it.
            undo();
            if (part == kMostAttempts) {
              waiting->failure = std::make_exception_ptr(
                  StorageError("a write saw another transaction's commit late again and again"));
              break;
            }
          } catch (const pqxx::broken_connection&) {
            throw;
          } catch (const pqxx::transaction_rollback&) {
            throw;
          } catch (const pqxx::sql_error& error) {
            if (MetAnother(error)) throw;
            undo();
            waiting->failure = std::make_exception_ptr(StorageError(error.what()));
            break;
          } catch (...) {
            // The request's own refusal: only its part is undone, if it changed anything.
            waiting->failure = std::current_exception();
            if (savepoints || connection->PartChanged()) undo();
            break;
          }
        }
      }
      try {
        connection->InsertKept();
      } catch (const pqxx::broken_connection&) {
        throw;
      } catch (const pqxx::sql_error& error) {
        // A row that meets one already kept, most likely a repeat's request id that another
        // transaction answered meanwhile: which part it was is told by running each alone.
        if (MetAnother(error)) throw;
        throw NeedsSavepoints{};
      }
      connection->Commit();
      return;
    } catch (const NeedsSavepoints&) {
      connection->Abandon();
      savepoints = true;
      --attempt;
    } catch (const pqxx::in_doubt_error& error) {
      // Whether the commit took is unknown: the request's id makes a repeat from the game safe.
      connection.Drop();
      throw StorageError(std::string("the database went away while committing: ") + error.what());
    } catch (const pqxx::broken_connection& error) {
      connection.Drop();
      if (attempt == kMostAttempts) throw StorageError(error.what());
    } catch (const pqxx::transaction_rollback& error) {
      connection->Abandon();
      if (attempt == kMostAttempts) throw StorageError(error.what());
    } catch (const pqxx::sql_error& error) {
      connection->Abandon();
      if (!MetAnother(error) || attempt == kMostAttempts) throw StorageError(error.what());
    } catch (...) {
      connection.Drop();
      throw;
    }
  }
}

void PostgresDatabase::Read(const std::function<void(Transaction&)>& work) {
  for (int attempt = 1;; ++attempt) {
    auto connection = pool_.Acquire();
    try {
      connection->Begin();
      work(*connection);
      connection->Commit();
      return;
    } catch (const pqxx::broken_connection& error) {
      connection.Drop();
      if (attempt == kMostAttempts) throw StorageError(error.what());
    } catch (const pqxx::transaction_rollback& error) {
      connection->Abandon();
      if (attempt == kMostAttempts) throw StorageError(error.what());
    } catch (const pqxx::sql_error& error) {
      connection->Abandon();
      if (!MetAnother(error) || attempt == kMostAttempts) throw StorageError(error.what());
    } catch (...) {
      connection->Abandon();
      throw;
    }
  }
}

}  // namespace mv::server
