#ifndef KIT_DISPLAYIDFRAME_H
#define KIT_DISPLAYIDFRAME_H

// What every DisplayID data block editor shares: the block it holds (one
// owner at a time) and the "Revision" and "Flags" spins of the block header.
//
// An editor derives from CLASS_ABSTRACT_EDID_WIDGET first and from this
// helper second, so it offers GetDataBlock, SetDataBlock and TakeDataBlock:
//   - the constructor, SetDataBlock and the load slot take ownership of the
//     block given; the block held before is deleted unless it is the same;
//   - GetDataBlock lends the block, the editor keeps it;
//   - TakeDataBlock gives it up, the editor then holds none;
//   - the editor deletes the block it holds when it is destroyed.

#include <QGridLayout>
#include <QSpinBox>

#include "GUI/WIDGETS/EDITOR_KIT/KIT_HeldDataBlock.h"
#include "GUI/WIDGETS/EDITOR_KIT/KIT_Layout.h"

template <class BLOCK> class T_KIT_DISPLAYID_FRAME
{
public:
    T_KIT_DISPLAYID_FRAME(const T_KIT_DISPLAYID_FRAME&) = delete;
    T_KIT_DISPLAYID_FRAME& operator=(const T_KIT_DISPLAYID_FRAME&) = delete;

    // The block the editor holds; null when it holds none.
    BLOCK* GetDataBlock() const { return held.Get(); }
    // The editor holds block from now on (without loading its controls).
    void SetDataBlock(BLOCK* block) { held.Hold(block); }
    // The block leaves the editor; the caller owns it.
    BLOCK* TakeDataBlock() { return held.Take(); }

protected:
    explicit T_KIT_DISPLAYID_FRAME(BLOCK* block) : held(block) {}
    ~T_KIT_DISPLAYID_FRAME() = default;

    // The "Revision" row (0-7, initialRevision) and, with withFlags, the
    // "Flags" row (0-31, 0) below it, from firstRow of grid. Returns the next
    // free row.
    int AddHeaderRows(QGridLayout* grid, int initialRevision, bool withFlags, int firstRow = 0)
    {
        return KitAddRevisionFlagsRows(grid, firstRow, &revisionSpin, initialRevision,
                                       withFlags ? &flagsSpin : nullptr);
    }

    // First step of a load: the editor holds block from now on. False (and
    // nothing changes) for a null block: there is nothing to load.
    bool HoldForLoad(BLOCK* block)
    {
        if (block == nullptr)
            return false;
        held.Hold(block);
        return true;
    }

    // Last step of a load: the spins show the held block's revision and flags.
    void ShowHeader()
    {
        const BLOCK* block = held.Get();
        if (block == nullptr)
            return;
        if (revisionSpin != nullptr)
            revisionSpin->setValue(block->GetRevision());
        if (flagsSpin != nullptr)
            flagsSpin->setValue(block->GetHeaderFlags());
    }

    // The spins into the held block's header (the flags only where the editor
    // has a "Flags" spin).
    void WriteHeader()
    {
        BLOCK* block = held.Get();
        if (block == nullptr)
            return;
        if (revisionSpin != nullptr)
            block->SetRevision(static_cast<Byte>(revisionSpin->value()));
        if (flagsSpin != nullptr)
            block->SetHeaderFlags(static_cast<Byte>(flagsSpin->value()));
    }

    T_KIT_HELD_DATA_BLOCK<BLOCK> held;
    QSpinBox* revisionSpin = nullptr;
    QSpinBox* flagsSpin = nullptr;
};

#endif // KIT_DISPLAYIDFRAME_H
