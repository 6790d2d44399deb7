/*
 * Turns a vector of rows into one JSON text and writes it to a file, logging only after the write
 * returns, so that a thrown FileError leaves no success line.
 */
#pragma once

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/RecordJson.h"

/// Saves rows as a JSON table.
class JsonCreateSystem {
public:
    /// Throws FileError.
    template <class T>
    static void CreateJson(const std::string& createPath, const std::vector<T>& classList) {
        Save(createPath, engine::WriteJson(engine::ToJson(classList)));
    }

private:
    static void Save(const std::string& filePath, const std::string& jsonContent) {
        engine::WriteFile(filePath, jsonContent + "\n");
        engine::Log::Info("[JsonCreateSystem] Save done : {}", filePath);
    }
};
