// SPDX-License-Identifier: GPL-3.0-or-later
// The entry boxes' conversions beside the standard library's, each pair on the same numbers, so
// that their items/s compare directly. Run a release build: build/bench/calc_bench
#include "calc/numeric_text.h"
#include "calc/zakat.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <string>
#include <vector>

namespace {

// Amounts as a user types them.
const std::vector<std::string> Texts = {"10000", "2380.75", "0.5", "123456789.125", "59.5",
                                        "9750",  "1e6",     "250", "97.9875",       "1500000"};

std::vector<std::u16string> Utf16Texts() {
    std::vector<std::u16string> texts;
    for (const std::string& text : Texts) {
        texts.emplace_back(text.begin(), text.end());
    }
    return texts;
}

std::vector<double> Values() {
    std::vector<double> values;
    for (const std::string& text : Texts) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        values.push_back(value);
        values.push_back(value * 0.025); // a zakat with more digits
    }
    return values;
}

std::int64_t Bytes(const std::vector<std::string>& texts) {
    std::int64_t bytes = 0;
    for (const std::string& text : texts) {
        bytes += static_cast<std::int64_t>(text.size());
    }
    return bytes;
}

template <typename Container>
void Count(benchmark::State& state, const Container& inputs, std::int64_t bytes = 0) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
    if (bytes != 0) {
        state.SetBytesProcessed(state.iterations() * bytes);
    }
}

void IsNumericText(benchmark::State& state) {
    const auto texts = Utf16Texts();
    for (auto _ : state) {
        for (const auto& text : texts) {
            benchmark::DoNotOptimize(zakat::IsNumericText(text));
        }
    }
    Count(state, texts, Bytes(Texts));
}

void ToNumberStrict(benchmark::State& state) {
    const auto texts = Utf16Texts();
    for (auto _ : state) {
        for (const auto& text : texts) {
            benchmark::DoNotOptimize(zakat::ToNumberStrict(text));
        }
    }
    Count(state, texts, Bytes(Texts));
}

void StdFromChars(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& text : Texts) {
            double value = 0;
            benchmark::DoNotOptimize(
                std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    Count(state, Texts, Bytes(Texts));
}

// The least any reading of a UTF-16 box text with from_chars costs: each code unit copied to a
// char as it is, with no check, then from_chars on the copy.
void NarrowedStdFromChars(benchmark::State& state) {
    const auto texts = Utf16Texts();
    std::array<char, 64> buffer{};
    for (auto _ : state) {
        for (const auto& text : texts) {
            std::copy(text.begin(), text.end(), buffer.begin());
            double value = 0;
            benchmark::DoNotOptimize(
                std::from_chars(buffer.data(), buffer.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    Count(state, texts, Bytes(Texts));
}

void NumberToText(benchmark::State& state) {
    const auto values = Values();
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(zakat::NumberToText(value));
        }
    }
    Count(state, values);
}

// The same output as NumberToText ("%.15g"), into a buffer on the stack.
void StdToCharsGeneral15(benchmark::State& state) {
    const auto values = Values();
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                   value, std::chars_format::general, 15));
            benchmark::ClobberMemory();
        }
    }
    Count(state, values);
}

// The shortest text that reads back, the fastest form std::to_chars has.
void StdToCharsShortest(benchmark::State& state) {
    const auto values = Values();
    std::array<char, 32> buffer{};
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), value));
            benchmark::ClobberMemory();
        }
    }
    Count(state, values);
}

void CalculateZakat(benchmark::State& state) {
    const auto texts = Utf16Texts();
    for (auto _ : state) {
        for (const auto& text : texts) {
            benchmark::DoNotOptimize(zakat::CalculateZakat(text, u"2"));
        }
    }
    Count(state, texts);
}

// The conversions CalculateZakat makes, done with the standard library alone: read the amount
// and the years, write the zakat, read it back, write the remainder.
void StdZakatConversions(benchmark::State& state) {
    const std::string years = "2";
    std::array<char, 32> zakatText{};
    std::array<char, 32> remainderText{};
    for (auto _ : state) {
        for (const auto& text : Texts) {
            double amount = 0;
            double yearsValue = 0;
            std::from_chars(text.data(), text.data() + text.size(), amount);
            std::from_chars(years.data(), years.data() + years.size(), yearsValue);
            const double zakat = yearsValue * (amount * 2.5 / 100);
            const auto written = std::to_chars(zakatText.data(), zakatText.data() + 32, zakat,
                                               std::chars_format::general, 15);
            double readBack = 0;
            std::from_chars(zakatText.data(), written.ptr, readBack);
            benchmark::DoNotOptimize(std::to_chars(remainderText.data(), remainderText.data() + 32,
                                                   amount - readBack, std::chars_format::general,
                                                   15));
            benchmark::ClobberMemory();
        }
    }
    Count(state, Texts);
}

// A pasted text of four thousand digits: still one pass, no allocation.
const std::string LongText = "1." + std::string(4000, '3') + "e-5";

void ToNumberStrictLong(benchmark::State& state) {
    const std::u16string text(LongText.begin(), LongText.end());
    for (auto _ : state) {
        benchmark::DoNotOptimize(zakat::ToNumberStrict(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(LongText.size()));
}

void StdFromCharsLong(benchmark::State& state) {
    for (auto _ : state) {
        double value = 0;
        benchmark::DoNotOptimize(
            std::from_chars(LongText.data(), LongText.data() + LongText.size(), value));
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(LongText.size()));
}

} // namespace

BENCHMARK(IsNumericText);
BENCHMARK(ToNumberStrict);
BENCHMARK(StdFromChars);
BENCHMARK(NarrowedStdFromChars);
BENCHMARK(NumberToText);
BENCHMARK(StdToCharsGeneral15);
BENCHMARK(StdToCharsShortest);
BENCHMARK(CalculateZakat);
BENCHMARK(StdZakatConversions);
BENCHMARK(ToNumberStrictLong);
BENCHMARK(StdFromCharsLong);

BENCHMARK_MAIN();
