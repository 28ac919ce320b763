#include "server/LogWriter.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string contentsOf(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char chunk[4096];
    for (size_t read; (read = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, read);
    return text;
}

// Lines from many request threads at once: every one is written whole on a line of its own,
// each thread's in the order it handed them in, and none is lost when the log closes.
TEST(LogWriter, WritesEveryLineWholeAndInOrderBeforeItCloses) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    constexpr int kThreads = 8, kLines = 2000;
    {
        board::LogWriter log(file);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&log, t] {
                for (int i = 0; i < kLines; ++i) log.write("thread " + std::to_string(t) + " line " + std::to_string(i));
            });
        for (std::thread& thread : threads) thread.join();
    }
    std::istringstream lines(contentsOf(file));
    std::vector<int> next(kThreads, 0);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        int thread = -1, number = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &thread, &number), 2) << line;
        ASSERT_TRUE(thread >= 0 && thread < kThreads) << line;
        EXPECT_EQ(number, next[static_cast<size_t>(thread)]++) << line;
    }
    EXPECT_EQ(count, kThreads * kLines);
    std::fclose(file);
}

} // namespace
