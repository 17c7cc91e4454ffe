#pragma once

/// How a tool's tip, and the bin, tell their targets apart.
namespace teethlips::tags {

inline constexpr char kGlassPiece[] = "Lips-GLass-Piece";
inline constexpr char kInjury[] = "Lips-Injury";
inline constexpr char kPimpleToPierce[] = "Pimple Removal";
inline constexpr char kWhiteWorm[] = "White-Worms";
inline constexpr char kBrownWorm[] = "Brown-Worms";
inline constexpr char kOtherWorm[] = "Other-Worms";
inline constexpr char kGlueSpot[] = "RepairGlue";
inline constexpr char kRedLayer[] = "Red-Lips";
inline constexpr char kBlackHead[] = "Black Head Pus";
inline constexpr char kPimple[] = "Pimple";

}  // namespace teethlips::tags
