#pragma once

#include "economy/artifacts/ArtifactManager.h"
#include "economy/chests/ChestManager.h"
#include "economy/pieces/PieceManager.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/util/Executor.h"
#include "game/battle/DamageCalculator.h"
#include "support/EngineTest.h"

// The game's models, started as a scene starts them, with no screen.
class RulesTest : public EngineTest {
protected:
    RulesTest() { StartModels(); }

    // As a new process on the same folder.
    void StartAgain() {
        Restart();
        StartModels();
    }

    // The same, with the files of a saved game from the fixtures copied over the folder's.
    void StartFrom(const char* savedGame) {
        for (const auto& file : std::filesystem::directory_iterator(Fixture(savedGame))) {
            if (file.path().extension() != ".dat") continue;
            copy_file(file, folder.Path() / file.path().filename(), std::filesystem::copy_options::overwrite_existing);
        }
        StartAgain();
    }

    int FilesSetAside() const {
        int count = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            count += file.path().filename().string().find(".damaged") != std::string::npos;
        }
        return count;
    }

private:
    void StartModels() {
        Spawn<Executor>();
        PowerUpManager::InitInstance();
        ArtifactManager::InitInstance();
        PieceManager::InitInstance();
        ChestManager::InitInstance();
        DamageCalculator::InitInstance();
    }
};
