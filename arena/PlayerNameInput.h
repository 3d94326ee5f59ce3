#pragma once
#include "arena/PlayerDatabaseSO.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

#include <string>

namespace engine {
class InputField;
class RichText;
class Transform;
template <class T> class TypeBuilder;
} // namespace engine
class PPrefStringVariable;

// The player's name field: at most 13 characters, upper-cased as typed. A name another profile of the
// database holds is refused with a shaking error label (hidden again 2 s later) and the field goes back
// to the stored name; any other name, the empty one included, is stored. Names are shown as rich text,
// so markup typed into a name renders in the player's own views.
class PlayerNameInput : public engine::Behaviour {
public:
    static constexpr int k_CharacterLimit = 13;
    static constexpr int k_LeaderboardCharacterTruncate = 10;
    static constexpr float k_ErrorTweenDuration = 0.5f;
    static constexpr float k_ErrorShownSeconds = 2.0f;

    engine::Transform* Error() const;
    // Ends an edit with the typed name (the field's end-edit event).
    void OnEndEdit(const std::string& name);

    static void Reflect(engine::TypeBuilder<PlayerNameInput>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsTaken(const std::string& name) const;

    engine::Ref<PersonalInfoListVariable> playerDatabase;
    engine::Ref<PPrefStringVariable> playerName;
    engine::Ref<engine::RichText> errorText;
    engine::Ease ease = engine::Ease::OutBack;
    engine::Ref<engine::InputField> m_InputField; // run time: the field on this object
};
