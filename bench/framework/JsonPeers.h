#pragma once
// One stored document timed with the project's codec beside two peers, nlohmann-json and
// RapidJSON (at its default flags), each writing and reading the very same text. Each
// benchmark is named BM_Json<Write|Read>/<document>/<codec>, so a run with
// --benchmark_enable_random_interleaving and repetitions compares them on equal footing.

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/serialization/JsonReader.h"
#include "framework/serialization/JsonValue.h"
#include "framework/serialization/JsonWriter.h"

namespace jsonpeers {

struct Document {
    explicit Document(Vorn::Serialization::JsonValue made)
        : value(std::move(made)),
          text(Vorn::Serialization::JsonWriter::Write(value).Value()),
          nlohmann(nlohmann::json::parse(text)) {
        rapid.Parse(text.data(), text.size());
    }

    Vorn::Serialization::JsonValue value;
    std::string text;
    nlohmann::json nlohmann;
    rapidjson::Document rapid;
};

using DocumentSource = const Document& (*)();

inline std::string RapidWrite(const rapidjson::Document& document) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

inline void Time(benchmark::State& state, DocumentSource source, const std::function<void(const Document&)>& step) {
    const Document& document = source();
    for (auto _ : state) step(document);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.text.size()));
    state.counters["text_bytes"] = static_cast<double>(document.text.size());
}

inline void Register(const std::string& name, DocumentSource source, std::function<void(const Document&)> step) {
    benchmark::RegisterBenchmark(name.c_str(), [source, step](benchmark::State& state) { Time(state, source, step); });
}

// Registers the six benchmarks of one document; returns a value to hold in a static.
inline bool RegisterDocument(const std::string& documentName, DocumentSource source) {
    using Vorn::Serialization::JsonReader;
    using Vorn::Serialization::JsonWriter;
    const std::string write = "BM_JsonWrite/" + documentName + "/";
    const std::string read = "BM_JsonRead/" + documentName + "/";
    Register(write + "Vorn", source, [](const Document& d) { benchmark::DoNotOptimize(JsonWriter::Write(d.value)); });
    Register(write + "Nlohmann", source, [](const Document& d) { benchmark::DoNotOptimize(d.nlohmann.dump()); });
    Register(write + "RapidJson", source, [](const Document& d) { benchmark::DoNotOptimize(RapidWrite(d.rapid)); });
    Register(read + "Vorn", source, [](const Document& d) { benchmark::DoNotOptimize(JsonReader::Read(d.text)); });
    Register(read + "Nlohmann", source,
             [](const Document& d) { benchmark::DoNotOptimize(nlohmann::json::parse(d.text)); });
    Register(read + "RapidJson", source, [](const Document& d) {
        rapidjson::Document parsed;
        parsed.Parse(d.text.data(), d.text.size());
        benchmark::DoNotOptimize(parsed.HasParseError());
    });
    return true;
}

}  // namespace jsonpeers
