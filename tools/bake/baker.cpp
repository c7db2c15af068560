/*
 * Bakes a source again only when the hash of its bytes and the baker version differs from the one
 * in the ledger, or when an output is missing. BakeContent reads that ledger, lists the jobs and
 * runs them on several threads, then on its own thread gathers the results, deletes outputs that
 * no job claims and saves a new ledger. The workers need no lock: each job goes to one of them,
 * and the old ledger is only read.
 */
#include "bake/baker.h"

#include "bake/files.h"
#include "bake/source.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace Bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* ledgerName = ".baked";

/// What one source was last baked from, and to.
struct Entry {
    size_t hash = 0;
    std::vector<std::string> outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Entry, hash, outputs)

using Ledger = std::map<std::string, Entry>;

struct Job {
    Source source;
    Entry entry{};
    bool baked = false;
    std::string error{};
};

Ledger ReadLedger(const fs::path& file) {
    try {
        return nlohmann::json::parse(ReadFile(file)).get<Ledger>();
    } catch (const std::exception&) {
        return {}; // Missing or damaged: everything is baked again.
    }
}

std::vector<Job> FindJobs(const Options& options) {
    // Sorted, as directories are walked in no set order, so that the same job wins a name clash on
    // every run.
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(options.contentFolder))
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(options.contentFolder));

    std::vector<Job> jobs;
    for (const fs::path& file : files)
        if (const auto source = Classify(options.contentFolder, file)) jobs.push_back({*source});
    for (const fs::path& font : options.fonts)
        jobs.push_back({{Source::Kind::Copy, font, font.string(), "fonts/" + font.filename().string()}});

    // The first job keeps a target; a later one gets an error here, and RunAll then skips it.
    std::map<std::string, std::string> makers;
    for (Job& job : jobs)
        if (const auto [maker, isNew] = makers.emplace(job.source.target, job.source.shownName); !isNew)
            job.error = fmt::format("{}: has the same resource name as {}", job.source.shownName, maker->second);
    return jobs;
}

void Run(Job& job, const Options& options, const Ledger& ledger) {
    const std::string bytes = ReadFile(job.source.file);
    const size_t hash = std::hash<std::string>()(options.bakerVersion + bytes);
    const auto exists = [&](const std::string& output) { return fs::exists(options.outputFolder / output); };
    if (const auto last = ledger.find(job.source.shownName);
        last != ledger.end() && last->second.hash == hash && std::ranges::all_of(last->second.outputs, exists)) {
        // Carried over so that the new ledger still claims these outputs; otherwise RemoveStale
        // would delete them.
        job.entry = last->second;
        return;
    }
    for (const Output& output : BakeSource(job.source, bytes)) {
        WriteFile(options.outputFolder / output.path, output.bytes);
        job.entry.outputs.push_back(output.path);
    }
    job.entry.hash = hash;
    job.baked = true;
}

void RunAll(std::vector<Job>& jobs, const Options& options, const Ledger& ledger) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < jobs.size();) {
            // An exception that left a thread would end the whole program.
            try {
                if (jobs[i].error.empty()) Run(jobs[i], options, ledger);
            } catch (const std::exception& error) {
                jobs[i].error = error.what();
            }
        }
    };
    // Joined on destruction, so RunAll returns once the jobs are done; declared last so that
    // `next` and `work` outlive the threads.
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(options.jobs, 1u); ++i) workers.emplace_back(work);
}

/// Removes only files that an earlier run wrote, so a mistyped output folder loses nothing.
void RemoveStale(const fs::path& outputFolder, const Ledger& before, const Ledger& after) {
    std::set<std::string> current;
    for (const auto& [source, entry] : after) current.insert(entry.outputs.begin(), entry.outputs.end());
    for (const auto& [source, entry] : before)
        for (const std::string& output : entry.outputs) {
            if (current.contains(output)) continue;
            // Going upwards removes the folders that this empties, and stops at the first that is still in use.
            std::error_code inUse;
            // For "icons/ui.png" this tries the file, then "icons", and ends at the empty path, so
            // the output folder itself stays.
            for (fs::path path = output; !path.empty() && !inUse; path = path.parent_path())
                fs::remove(outputFolder / path, inUse);
        }
}

}

Report BakeContent(const Options& options) {
    const Ledger before = ReadLedger(options.outputFolder / ledgerName);
    std::vector<Job> jobs = FindJobs(options);
    RunAll(jobs, options, before);

    Report report;
    Ledger after;
    for (const Job& job : jobs) {
        // A failed job stays out of the new ledger: it is tried again next time, and its earlier
        // outputs count as stale.
        if (!job.error.empty()) {
            report.errors.push_back(job.error);
            continue;
        }
        after[job.source.shownName] = job.entry;
        ++(job.baked ? report.baked : report.unchanged);
    }
    RemoveStale(options.outputFolder, before, after);
    // Saved last: if the run is cut short before this, the old ledger still lists what has to be
    // removed.
    WriteFile(options.outputFolder / ledgerName, nlohmann::json(after).dump());
    return report;
}

}
