/*
 * Joins the steps between typed values and JSON text. Writing encodes the value into a JsonValue
 * tree by its shape and then prints the tree; reading parses the text into a tree and decodes that
 * into given storage or a newly made object. Each step runs only if the one before it succeeded,
 * and its error message is wrapped again because the result types differ.
 */
#include "framework/serialization/JsonWrapper.h"

#include "engine/core/Log.h"
#include "framework/serialization/JsonReader.h"
#include "framework/serialization/JsonWriter.h"
#include "framework/serialization/ValueDecoder.h"
#include "framework/serialization/ValueEncoder.h"

namespace Vorn::Save {

using Serialization::JsonError;
using Serialization::JsonResult;
using Serialization::JsonStatus;
using Serialization::JsonValue;

JsonResult<std::string> JsonWrapper::ToJson(const engine::ValueShape& shape, const void* value) {
    Serialization::ValueEncoder encoder;
    JsonResult<JsonValue> encoded = encoder.EncodeRoot(shape, value);
    if (!encoded) return JsonError{encoded.Error()};
    // A null root gives the empty text here, before the writer would print it as null.
    if (encoder.RootWasNull()) return std::string();
    // Starts with the entries the encoder left out; the writer appends its own, and they are
    // logged only once the text exists.
    Serialization::JsonLeftOut leftOut = encoder.LeftOut();
    JsonResult<std::string> written = Serialization::JsonWriter::Write(encoded.Value(), &leftOut);
    if (written) {
        for (const std::string& entry : leftOut) engine::Log::Warning("Serializer: " + entry);
    }
    return written;
}

JsonStatus JsonWrapper::FromJson(const engine::ValueShape& shape, std::string_view json, void* out) {
    JsonResult<JsonValue> parsed = Serialization::JsonReader::Read(json);
    if (!parsed) return JsonError{parsed.Error()};
    return Serialization::ValueDecoder().Decode(parsed.Value(), shape, out);
}

JsonResult<Serialization::BoxedValue> JsonWrapper::FromJson(const engine::TypeInfo& objectType, std::string_view json) {
    JsonResult<JsonValue> parsed = Serialization::JsonReader::Read(json);
    if (!parsed) return JsonError{parsed.Error()};
    JsonResult<std::shared_ptr<void>> made = Serialization::ValueDecoder().DecodeNew(parsed.Value(), objectType);
    if (!made) return JsonError{made.Error()};
    return Serialization::BoxedValue::FromShape(*objectType.Shape(), std::move(made).Value());
}

}  // namespace Vorn::Save
