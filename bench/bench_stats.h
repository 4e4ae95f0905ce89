#pragma once
// What the benchmarks report beside Google Benchmark's mean: the median of a series (two
// programs or two paths run in turn), and the frames of a drag one by one, since a mean of
// half a millisecond hides the one frame of 19 that the player sees stutter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

namespace bench_stats {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The frames of a drag, each with what happened in it (pictures taken in, a twinkle's next
// frame), so that a slow one can be told apart. On a shared machine a frame is also slow when the
// GUI thread was not on a processor: each frame also says how much of it the thread ran (its
// processor time), how often it was put off one (preempted) or waited (blocked) and the pages
// it touched for the first time (page faults). On a virtual machine the thread's processor time
// also counts the time the host took its processor away: a profile of the run tells that time
// apart (PELLORIN_BENCH_FRAMES below).
class FrameLog {
public:
    // A 120 Hz frame.
    static constexpr double kBudgetMs = 8.0;

    // Call at the start of a frame.
    void start()
    {
        clock_ = now(CLOCK_MONOTONIC);
        cpu_ = now(CLOCK_THREAD_CPUTIME_ID);
        switches(preempted_, blocked_, faults_);
    }
    // Call at its end, with what the frame did; answers the processor time it ran, in ms.
    double add(std::string what)
    {
        const double ms = (now(CLOCK_MONOTONIC) - clock_) * 1e3;
        const double cpu = (now(CLOCK_THREAD_CPUTIME_ID) - cpu_) * 1e3;
        long preempted = 0, blocked = 0, faults = 0;
        switches(preempted, blocked, faults);
        char told[192];
        std::snprintf(told, sizeof told, "ran %.2f ms, preempted %ld, blocked %ld, %ld page faults", cpu,
                      preempted - preempted_, blocked - blocked_, faults - faults_);
        what = what.empty() ? told : std::string(told) + "; " + what;
        frames_.push_back({ms, cpu, int(frames_.size()), std::move(what), clock_});
        return cpu;
    }

    // Counters median_ms, p95_ms, max_ms and over_8ms, and the same of the processor time the GUI
    // thread ran in each frame (cpu_median_ms, cpu_p95_ms, cpu_max_ms, cpu_over_8ms: what the
    // frames cost the client, the time it was put off its processor left out); the slowest frames
    // go to stderr with what they did.
    void report(benchmark::State& state, const char* name, size_t slowest = 5) const
    {
        if (frames_.empty())
            return;
        std::vector<Frame> sorted = frames_;
        std::sort(sorted.begin(), sorted.end(), [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
        std::vector<double> ms, cpu;
        ms.reserve(frames_.size());
        cpu.reserve(frames_.size());
        for (const Frame& f : frames_) {
            ms.push_back(f.ms);
            cpu.push_back(f.cpu);
        }
        std::sort(ms.begin(), ms.end());
        std::sort(cpu.begin(), cpu.end());
        const auto p95 = [](const std::vector<double>& sortedValues) {
            return sortedValues[std::min(sortedValues.size() - 1, size_t(double(sortedValues.size()) * 0.95))];
        };
        const auto over = [](const std::vector<double>& values) {
            return std::count_if(values.begin(), values.end(), [](double v) { return v > kBudgetMs; });
        };
        state.counters["median_ms"] = median(ms);
        state.counters["p95_ms"] = p95(ms);
        state.counters["max_ms"] = ms.back();
        state.counters["over_8ms"] = double(over(ms));
        state.counters["cpu_median_ms"] = median(cpu);
        state.counters["cpu_p95_ms"] = p95(cpu);
        state.counters["cpu_max_ms"] = cpu.back();
        state.counters["cpu_over_8ms"] = double(over(cpu));
        std::fprintf(stderr,
                     "%s: %zu frames, median %.2f ms, p95 %.2f ms, max %.2f ms, %ld over %.0f ms (the GUI thread ran: "
                     "median %.2f ms, p95 %.2f ms, max %.2f ms, %ld over); slowest:\n",
                     name, frames_.size(), median(ms), p95(ms), ms.back(), long(over(ms)), kBudgetMs, median(cpu),
                     p95(cpu), cpu.back(), long(over(cpu)));
        writeFrames(name);
        // Each with when it started on the monotonic clock, to find it in a profile of the run
        // (perf record -k CLOCK_MONOTONIC).
        for (size_t i = 0; i < std::min(slowest, sorted.size()); ++i)
            std::fprintf(stderr, "  frame %5d  %7.2f ms  %s (from %.6f s)\n", sorted[i].index, sorted[i].ms,
                         sorted[i].what.c_str(), sorted[i].started);
    }

    // What the frames came to, for a summary of several logs: how many, how many over the budget
    // (wall and processor time), and the slowest of each.
    struct Totals {
        long frames = 0;
        long over = 0;
        long cpuOver = 0;
        double maxMs = 0;
        double cpuMaxMs = 0;
        Totals& operator+=(const Totals& o)
        {
            frames += o.frames;
            over += o.over;
            cpuOver += o.cpuOver;
            maxMs = std::max(maxMs, o.maxMs);
            cpuMaxMs = std::max(cpuMaxMs, o.cpuMaxMs);
            return *this;
        }
    };
    Totals totals() const
    {
        Totals t;
        for (const Frame& f : frames_) {
            ++t.frames;
            t.over += f.ms > kBudgetMs;
            t.cpuOver += f.cpu > kBudgetMs;
            t.maxMs = std::max(t.maxMs, f.ms);
            t.cpuMaxMs = std::max(t.cpuMaxMs, f.cpu);
        }
        return t;
    }
    // The processor time of each frame, in order (ms).
    std::vector<double> cpuTimes() const
    {
        std::vector<double> cpu;
        cpu.reserve(frames_.size());
        for (const Frame& f : frames_)
            cpu.push_back(f.cpu);
        return cpu;
    }

private:
    static double now(clockid_t clock)
    {
        timespec t{};
        clock_gettime(clock, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    static void switches(long& preempted, long& blocked, long& faults)
    {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        preempted = usage.ru_nivcsw;
        blocked = usage.ru_nvcsw;
        faults = usage.ru_minflt + usage.ru_majflt;
    }
    // With PELLORIN_BENCH_FRAMES set to a file, every frame goes to its end: the drag's name,
    // then per line the frame's number, its start on the monotonic clock (s), its time and its
    // processor time (ms). Profiled with `perf record -k CLOCK_MONOTONIC`, the samples of the GUI
    // thread in a frame tell what it ran, and for how long the processor was its own.
    void writeFrames(const char* name) const
    {
        const char* path = std::getenv("PELLORIN_BENCH_FRAMES");
        if (!path || !*path)
            return;
        if (FILE* out = std::fopen(path, "a")) {
            std::fprintf(out, "# %s\n", name);
            for (const Frame& f : frames_)
                std::fprintf(out, "%d %.6f %.3f %.3f\n", f.index, f.started, f.ms, f.cpu);
            std::fclose(out);
        }
    }

    double clock_ = 0;
    double cpu_ = 0;
    long preempted_ = 0;
    long blocked_ = 0;
    long faults_ = 0;
    struct Frame {
        double ms;
        double cpu;
        int index;
        std::string what;
        double started;  // s, monotonic
    };
    std::vector<Frame> frames_;
};

}  // namespace bench_stats
