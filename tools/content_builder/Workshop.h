#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/sources/SourceError.h"

namespace builder {

/// Replaces a file, making its folders, unless it already holds exactly these bytes.
void WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

/// A folder of products that remembers what each was made from, so that a run remakes only what changed.
///
/// Products are named by their path in the folder: "assets/<asset path>.<extension>" for what the asset loader
/// serves, "files/<content path>" for what is shipped as it is, and "parts/..." for pieces of other products.
class Workshop {
public:
    using Recipe = std::function<std::string()>;

    /// Products made under another `toolVersion` are all remade.
    Workshop(std::filesystem::path folder, std::string toolVersion);

    /// Queues `recipe` unless the product exists and was made from the same `ingredients`. Recipes run on any
    /// thread. Two products whose names differ only in case are an error.
    void Order(const std::string& product, const Place& place, std::string_view ingredients, Recipe recipe);
    /// Orders a product whose bytes are already known.
    void Put(const std::string& product, const Place& place, std::string bytes);
    /// Runs the queued recipes on all cores. Throws one error that lists every failure.
    void Work();
    /// Works off the queue and deletes the products that nobody ordered in this run.
    void Finish();

    /// The products ordered so far below `folder` ("assets"), by their paths below it, in name order.
    std::vector<std::string> Products(std::string_view folder) const;
    /// Changes whenever the product does; an ingredient for products made from it.
    const std::string& VersionOf(const std::string& product) const { return m_Versions.at(product); }
    std::filesystem::path FileOf(std::string_view product) const { return m_Folder / product; }
    int MadeCount() const { return m_MadeCount; }

private:
    struct Job {
        std::string product;
        Place place;
        Recipe recipe;
        std::string failure;
    };

    void Run(Job& job) const;
    void SaveLedger() const;

    std::filesystem::path m_Folder;
    std::string m_ToolVersion;
    /// The version of each product that is on disk.
    std::map<std::string, std::string> m_Ledger;
    /// The version of each product ordered in this run.
    std::map<std::string, std::string> m_Versions;
    std::map<std::string, Place> m_PlacesByLowerName;
    std::vector<Job> m_Queue;
    int m_MadeCount = 0;
};

}  // namespace builder
