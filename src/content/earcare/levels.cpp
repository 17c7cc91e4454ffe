/*
 * Holds two tables of twenty levels each and builds the one asked for afresh on each call. A row
 * gives a level's name, its kind of ear and its list of steps. A call such as Antiseptic(2) makes
 * a step with two targets, for which LayOut finds two spots. Checkpoint wraps a step and takes its
 * place in the list, so it does not make the list longer. No row carries a number: only its place
 * in the table tells where it comes, so a row put in the middle moves all those after it.
 */
#include "content/earcare/levels.h"

#include "content/earcare/decoration/steps.h"
#include "content/earcare/steps.h"

namespace content::earcare {

namespace {

using enum TattooAreas;
using TrelvicNew::EarTypes;
// Short names that keep each row of the tables on one line. They need not match the spelling in
// EarTypes: Elf stands for ElifEar and CoalMiner for CoalMiningEar. The using enum above brings
// Ear, Neck and Both into the same scope, so no constant here may take one of those names; in the
// rows, Ear is an area for a tattoo and not a kind of ear. Both tables use all eight kinds, and a
// kind comes back in several levels, as Girl does three times in SimpleLevels, so it does not
// identify a level.
constexpr EarTypes Boy = EarTypes::BoyEar, Clown = EarTypes::ClownEar, CoalMiner = EarTypes::CoalMiningEar,
                   Elf = EarTypes::ElifEar, Girl = EarTypes::GirlEar, Joker = EarTypes::JokerEar,
                   Mermaid = EarTypes::MermaidEar, Vampire = EarTypes::VampireEar;

}  // namespace

// Both tables are in the order of the map. A visit goes: take out, squeeze, trim, wash, heal, decorate. The numbers say
// how many targets a tool gets, and Next is shown after a Checkpoint.

std::vector<EarLevel> SimpleLevels() {
    // clang-format off
    return {
        {"First visit",       Girl,      {Tweezer(2), Soap(), Checkpoint(Shower()), Earrings()}},
        {"Muddy match",       Boy,       {EarDirt(2), Scrubber(3), Checkpoint(Tissue()), Antiseptic(2), Tattoo(Both), Earrings()}},
        {"Pie in the face",   Clown,     {Tweezer(3), PimplePop(2), Checkpoint(Scrubber(3)), CottonBud(2), Earrings()}},
        {"After the shift",   CoalMiner, {CoalClots(3), Checkpoint(Trimmer()), Soap(), Shower(), GlueTube(2), Earrings()}},
        {"Shipwreck",         Mermaid,   {LongEarring(), EarDirt(2), Checkpoint(PimplePinch(2)), Scrubber(3), CottonStick(1), Tattoo(Both), Earrings()}},
        {"Through the briars", Elf,      {Tweezer(3), Checkpoint(Blackheads(3)), Tissue(), Antiseptic(1), GlueTube(2), Earrings()}},
        {"Long nap",          Vampire,   {ChainEarring(2), InsideWaxing(), Checkpoint(Scrubber(2)), Soap(), Shower(), Earrings()}},
        {"Paint fight",       Joker,     {Tweezer(2), PimplePop(2), Checkpoint(OuterWaxing(2)), CottonBud(2), Scrubber(2), Tattoo(Both), Earrings()}},
        {"Party night",       Girl,      {LongEarring(), ChainEarring(2), Checkpoint(Blackheads(2)), CottonStick(2), Tissue(), GlueTube(2), Tattoo(Both), Earrings()}},
        {"Cave-in",           CoalMiner, {CoalClots(2), Tweezer(2), Checkpoint(EarDirt(2)), Scrubber(3), Shower(), Antiseptic(2), Earrings()}},
        {"Toffee trouble",    Clown,     {CoalClots(3), PimplePinch(2), Checkpoint(InsideWaxing()), Trimmer(), Tissue(), Earrings()}},
        {"Tree house",        Boy,       {Tweezer(3), Blackheads(2), Checkpoint(PimplePop(2)), Soap(), Checkpoint(Shower()), GlueTube(2), Tattoo(Both), Earrings()}},
        {"Barnacles",         Mermaid,   {CoalClots(3), Tweezer(2), Checkpoint(CottonBud(3)), Soap(), Shower(), Tissue(), Earrings()}},
        {"Mossy morning",     Elf,       {ChainEarring(3), EarDirt(3), Checkpoint(OuterWaxing(1)), Scrubber(3), CottonStick(2), Antiseptic(1), Earrings()}},
        {"Crypt cleaning",    Vampire,   {LongEarring(), Tweezer(2), Checkpoint(EarDirt(2)), PimplePinch(2), Checkpoint(Trimmer()), Tissue(), GlueTube(1), Tattoo(Both), Earrings()}},
        {"Court feast",       Joker,     {ChainEarring(2), EarDirt(2), Checkpoint(Blackheads(3)), CottonStick(2), Soap(), Checkpoint(Shower()), Antiseptic(1), Earrings()}},
        {"Whiskers",          CoalMiner, {CoalClots(2), Checkpoint(PimplePop(2)), OuterWaxing(1), InsideWaxing(), Checkpoint(Trimmer()), CottonBud(2), Shower(), Earrings()}},
        {"Big top",           Clown,     {LongEarring(), EarDirt(2), Checkpoint(Blackheads(2)), Scrubber(2), Soap(), Checkpoint(Shower()), GlueTube(2), Tattoo(Both), Earrings()}},
        {"Pirate's net",      Mermaid,   {Tweezer(2), ChainEarring(2), Checkpoint(EarDirt(2)), PimplePop(2), CottonBud(2), Checkpoint(Scrubber(2)), Antiseptic(1), Earrings()}},
        {"The grand ball",    Girl,      {Tweezer(2), EarDirt(2), Checkpoint(PimplePinch(2)), OuterWaxing(2), Soap(), Checkpoint(Shower()), GlueTube(2), Tattoo(Both), Earrings()}},
    };
    // clang-format on
}

// Here the tattoo's area varies: six rows ask for Neck, five for Ear, four for Both, and five have
// no tattoo, while in SimpleLevels each tattoo is for Both. The area travels through the step into
// BuildTattooPanels, where Neck sets isTattooForNeck and leaves the other two flags false.
// Earrings need not come last either: Night shift and Custard have none, and Skateboard puts its
// tattoo after them. When changing a row, keep to one Tattoo and one Earrings at most, and give
// Antiseptic and GlueTube at least 1, since both read their first spot.
std::vector<EarLevel> RemoteLevels() {
    // clang-format off
    return {
        {"Sweet tooth",       Girl,      {Tweezer(2), Scrubber(2), Checkpoint(Shower()), Earrings()}},
        {"Night shift",       CoalMiner, {CoalClots(2), EarDirt(2), Checkpoint(Soap()), Shower(), Tattoo(Neck)}},
        {"Rock pool",         Mermaid,   {Tweezer(3), PimplePop(2), Checkpoint(Scrubber(2)), Tissue(), Tattoo(Ear), Earrings()}},
        {"Playground",        Boy,       {EarDirt(3), Checkpoint(Blackheads(2)), CottonBud(2), Antiseptic(2), Tattoo(Neck), Earrings()}},
        {"Cobwebs",           Vampire,   {LongEarring(), Tweezer(2), Checkpoint(Trimmer()), Scrubber(3), GlueTube(2), Earrings()}},
        {"Custard",           Clown,     {ChainEarring(2), Checkpoint(PimplePinch(2)), Soap(), Shower(), CottonStick(1), Tattoo(Both)}},
        {"Acorn harvest",     Elf,       {Tweezer(2), EarDirt(2), Checkpoint(OuterWaxing(2)), Scrubber(2), Tissue(), Tattoo(Ear), Earrings()}},
        {"Bad joke",          Joker,     {LongEarring(), Blackheads(3), Checkpoint(InsideWaxing()), Shower(), Antiseptic(1), Tattoo(Neck), Earrings()}},
        {"Skateboard",        Boy,       {Tweezer(2), PimplePinch(2), Checkpoint(Scrubber(3)), Antiseptic(2), GlueTube(2), Earrings(), Tattoo(Neck)}},
        {"Ink cloud",         Mermaid,   {CoalClots(2), ChainEarring(2), Checkpoint(EarDirt(2)), CottonBud(2), Soap(), Shower(), Tattoo(Both), Earrings()}},
        {"Sleepover",         Girl,      {LongEarring(), PimplePop(3), Checkpoint(OuterWaxing(1)), CottonStick(2), Tissue(), Tattoo(Ear), Earrings()}},
        {"Gold rush",         CoalMiner, {Tweezer(3), CoalClots(2), Checkpoint(InsideWaxing()), Trimmer(), Scrubber(2), GlueTube(1), Earrings()}},
        {"Jack-in-the-box",   Joker,     {EarDirt(2), Tweezer(2), Checkpoint(PimplePinch(2)), Trimmer(), Soap(), Shower(), Tattoo(Neck), Earrings()}},
        {"Candy floss",       Clown,     {CoalClots(2), EarDirt(2), Checkpoint(Blackheads(2)), OuterWaxing(2), Checkpoint(CottonBud(2)), Tissue(), Tattoo(Ear), Earrings()}},
        {"Toadstools",        Elf,       {LongEarring(), ChainEarring(2), Checkpoint(PimplePop(2)), Scrubber(3), Shower(), GlueTube(2), Earrings()}},
        {"Garlic supper",     Vampire,   {Tweezer(3), EarDirt(2), Checkpoint(Blackheads(2)), CottonStick(2), Soap(), Checkpoint(Shower()), Antiseptic(1), Tattoo(Both), Earrings()}},
        {"Cup final",         Boy,       {Tweezer(2), Checkpoint(PimplePop(2)), InsideWaxing(), CottonBud(2), Soap(), Checkpoint(Shower()), GlueTube(2), Tattoo(Ear), Earrings()}},
        {"Royal show",        Joker,     {ChainEarring(3), Checkpoint(PimplePop(2)), OuterWaxing(2), Checkpoint(Scrubber(2)), CottonStick(1), Tissue(), Earrings()}},
        {"Full moon",         Vampire,   {ChainEarring(2), Checkpoint(PimplePinch(2)), OuterWaxing(2), InsideWaxing(), Checkpoint(Trimmer()), Shower(), Tattoo(Neck), Earrings()}},
        {"Midsummer",         Elf,       {Tweezer(2), EarDirt(2), Checkpoint(Blackheads(2)), PimplePinch(1), CottonBud(2), Checkpoint(Shower()), Antiseptic(1), Tattoo(Both), Earrings()}},
    };
    // clang-format on
}

}  // namespace content::earcare
