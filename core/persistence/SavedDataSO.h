#pragma once
#include "core/persistence/SavedData.h"
#include "core/serialization/SerializableDataAsset.h"
#include "engine/BuildConfig.h"
#include "engine/assets/SaveFileReflect.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveFileEncryptionReflect.h"
#include "engine/storage/SaveFileSettings.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// A data asset that keeps one record in a save file: SavedDataSO<> is the untyped base every such
// asset shares (the manager lists them), SavedDataSO<T> the asset of a record type T.
template <class T = void> class SavedDataSO;

template <> class SavedDataSO<void> : public SerializableDataAsset {
public:
    // The password of encrypted save files, one build setting for every asset; files written with it
    // must stay readable, so it never changes between versions.
    static inline const std::string k_EncryptionPassword = engine::build::k_SaveFilePassword;

    // Raised at the end of every successful load, when it has subscribers.
    engine::Event<> onDataLoaded;

    virtual bool IsSaveFileExist() const { return engine::SaveFile::FileExists(m_SaveFileName); }
    virtual bool IsLoaded() const = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void Delete() = 0;

    const std::string& saveFileName() const noexcept { return m_SaveFileName; }
    const std::string& key() const noexcept { return m_Key; }

    static void Reflect(engine::TypeBuilder<SavedDataSO<void>>& t);

protected:
    virtual void NotifyDataLoadedEvent() {
        if (onDataLoaded.HasHandlers()) {
            onDataLoaded.Invoke();
        }
    }
    engine::SaveFileSettings settings() const {
        return engine::SaveFileSettings(m_SaveFileName, m_EncryptionType, k_EncryptionPassword);
    }

    std::string m_SaveFileName;
    std::string m_Key = "default";
    engine::SaveFileEncryption m_EncryptionType = engine::SaveFileEncryption::None;
};

// The record is loaded lazily, on the first read of data; Save writes it only once it was loaded, so an
// asset that never loaded never overwrites its file. Failures of the save-file library reach the caller
// and leave the record in memory as it was.
template <class T> class SavedDataSO : public SavedDataSO<void> {
public:
    bool IsLoaded() const override { return m_Data != nullptr; }

    void Save() override {
        if (!m_Data) {
            return;
        }
        engine::SaveFile::Save<std::shared_ptr<T>>(m_Key, m_Data, settings());
    }

    // Replaces the record in memory with the file's (a fresh default when the file or key is missing)
    // and raises onDataLoaded.
    void Load() override {
        auto loaded = engine::SaveFile::Load<std::shared_ptr<T>>(m_Key, defaultData(), settings());
        // A stored none is read as a fresh record, so a loaded asset always has one.
        m_Data = loaded ? std::move(loaded) : defaultData();
        NotifyDataLoadedEvent();
    }

    // Forgets the record and deletes the whole file, with the keys of every asset that shares it.
    void Delete() override {
        m_Data.reset();
        if (IsSaveFileExist()) {
            engine::SaveFile::DeleteFile(m_SaveFileName);
        }
    }

    virtual std::shared_ptr<T> data() {
        if (!m_Data) {
            Load();
        }
        return m_Data;
    }
    // Keeps the record in memory without saving it.
    virtual void data(std::shared_ptr<T> value) { m_Data = std::move(value); }
    // A new record on every read.
    virtual std::shared_ptr<T> defaultData() const {
        // Checked here, not on the class: a record type may derive from a type nested in its asset.
        static_assert(std::is_base_of_v<SavedData, T> && std::is_default_constructible_v<T>,
                      "a saved-data record derives from SavedData and has a parameterless constructor");
        return std::make_shared<T>();
    }
    virtual std::shared_ptr<T> GetData() { return data(); }

    static void Reflect(engine::TypeBuilder<SavedDataSO>& t) { t.template Base<SavedDataSO<void>>(); }

protected:
    std::shared_ptr<T> m_Data;
};
