// The problems a check finds, as it reports them: one plain sentence each, and of a kind of
// problem that repeats, the first 20 and then a count of the rest.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace gs::importer {

class ProblemList {
  public:
    static constexpr int reportedPerKind = 20;

    // Records a problem; kind groups repeated problems of one sort.
    void report(const std::string& kind, const std::string& message) {
        if (++counts_[kind] <= reportedPerKind) problems_.push_back(message);
    }

    // The problems found, with the counts of repeated kinds at the end.
    std::vector<std::string> take() {
        std::vector<std::string> out = std::move(problems_);
        for (const auto& [kind, count] : counts_) {
            if (count > reportedPerKind)
                out.push_back("... and " + std::to_string(count - reportedPerKind) +
                              " more problems like: " + kind);
        }
        problems_.clear();
        counts_.clear();
        return out;
    }

  private:
    std::vector<std::string> problems_;
    std::map<std::string, int> counts_;
};

}  // namespace gs::importer
