/// The 44 moru types: names, combat columns and effects (cfg_moru), and the numbers of their skills (cfg_moru_skill).
#pragma once

#include "tool/cfg_tool.h"

namespace moru {

inline constexpr int MORU_TYPE_COUNT = 44;
inline constexpr int CARD_LEVEL_COUNT = 15;

/// A column with one number per card level.
struct LevelColumn {
    std::array<double, CARD_LEVEL_COUNT> values{};

    /// Throws std::out_of_range for a level outside 1 to 15.
    double at(int level) const { return values.at(static_cast<std::size_t>(level) - 1); }

    static LevelColumn read(const JsonView& json);
};

/// Which monster a type shoots at.
enum class TargetType { First, Random, MaxHp, None };

/// The columns of cfg_moru_skill.
enum class SkillColumnId { Value, Rate, Duration, Interval };

/// Texts and names that a row lacks are empty.
struct MoruRow {
    std::string name;
    std::string desc;
    int quality = 1;
    std::optional<int> tag;
    TargetType targetType = TargetType::None;

    std::optional<double> attackUp; ///< Added per grade above 1.
    std::optional<LevelColumn> attack;
    std::optional<LevelColumn> attackSpeed; ///< Milliseconds per attack period.

    std::optional<SkillColumnId> skillDescId;
    std::string skillDesc;
    std::string skillIcon;
    std::optional<SkillColumnId> skillOutputDescId;
    std::string skillOutputDesc;
    std::string skillOutputIcon;
    std::vector<std::string> showInfoItem;

    std::vector<std::string> csbEffect;
    std::string statusEffect;
    std::vector<std::string> particle;
    std::vector<std::string> spriteFrame;

    static MoruRow read(const JsonView& json);
};

/// By qxType.
struct cfg_moru : CfgList<MoruRow> {
    static constexpr std::string_view name = "moru";
    static CfgList<MoruRow> read(const JsonView& json);
};

/// A skill number per card level, and its step per in-match grade.
struct SkillColumn {
    LevelColumn byLevel;
    double delta = 0;

    double at(int level, int grade = 1) const { return byLevel.at(level) + (grade - 1) * delta; }
};

/// A type's constants; those it lacks are 0. Radii are road units, rates per mille, times milliseconds.
struct SkillExtraInfo {
    double radius = 0;
    double damageRadius = 0;
    double minRate = 0;
    double maxRate = 0;
    double rate = 0;
    double speedUpRate = 0;
    double interval = 0;
    double duration = 0;

    static SkillExtraInfo read(const JsonView& json);
};

struct MoruSkillRow {
    std::optional<SkillColumn> value;
    std::optional<SkillColumn> rate;     ///< Per mille.
    std::optional<SkillColumn> duration; ///< Milliseconds.
    std::optional<SkillColumn> interval; ///< Milliseconds.
    SkillExtraInfo extraInfo;

    const std::optional<SkillColumn>& column(SkillColumnId id) const;

    static MoruSkillRow read(const JsonView& json);
};

/// By qxType; ten types have no row.
struct cfg_moru_skill : CfgMap<int, MoruSkillRow> {
    static constexpr std::string_view name = "moru_skill";
};

} // namespace moru
