// The benchmark questions asked of sqlite3: the Lahman batting, pitching, people, teams and
// appearances rows loaded into an in-memory database (typed columns, an index on the
// season), then one prepared query per board giving its top rows as the Leader Board forms
// them.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gs::bench {

// One ranked row as sqlite3 gives it: the player's name as the data set holds it (first
// name cut to 10, last name to 14) and the ranked amount.
struct SqlRow {
    std::string name;
    double amount = 0;
};

class SqlBoards {
  public:
    enum Question {
        careerHomeRuns,
        singleSeasonHomeRuns,
        careerRunsCreated,
        singleSeasonEra,
        singleSeasonOpsPlus,  // at least 502 plate appearances
        singleSeasonEraPlus,  // at least 162 innings
        careerOpsPlus,        // at least 5,000 plate appearances
        careerEraPlus,        // at least 1,500 innings
    };

    SqlBoards() = default;
    ~SqlBoards();
    SqlBoards(const SqlBoards&) = delete;
    SqlBoards& operator=(const SqlBoards&) = delete;

    // Loads People.csv, Batting.csv, Pitching.csv, Teams.csv and Appearances.csv of
    // lahmanDir and prepares the queries
    // over the seasons first..last; "" on success, else what went wrong.
    std::string load(const std::string& lahmanDir, int first, int last);

    // Runs a question and gives its top rows (at most 200).
    std::vector<SqlRow> ask(Question question);

  private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> queries_;
    std::vector<int> amountColumns_;  // of each query's rows
};

}  // namespace gs::bench
