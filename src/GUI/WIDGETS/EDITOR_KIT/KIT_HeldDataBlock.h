#ifndef KIT_HELDDATABLOCK_H
#define KIT_HELDDATABLOCK_H

// The DisplayID data block an editor holds. It has exactly one owner at a
// time: the holder owns its block and deletes it when it is replaced or
// when the holder goes; holding the block already held changes nothing.
// Blocks leave through Take (ownership moves to the caller) or are copied
// with Copy.

#include <memory>

template <class BLOCK> class T_KIT_HELD_DATA_BLOCK
{
public:
    T_KIT_HELD_DATA_BLOCK() = default;
    explicit T_KIT_HELD_DATA_BLOCK(BLOCK* block) : held(block) {}
    T_KIT_HELD_DATA_BLOCK(const T_KIT_HELD_DATA_BLOCK&) = delete;
    T_KIT_HELD_DATA_BLOCK& operator=(const T_KIT_HELD_DATA_BLOCK&) = delete;

    // Lends the block; the holder keeps it. Null when none is held.
    BLOCK* Get() const { return held.get(); }
    // Takes ownership of block; the block held before is deleted, unless it
    // is block itself.
    void Hold(BLOCK* block)
    {
        if (block != held.get())
            held.reset(block);
    }
    // Gives the block up to the caller; the holder then holds none.
    BLOCK* Take() { return held.release(); }
    // A new copy of the held block for the caller; null when none is held.
    BLOCK* Copy() const { return held ? new BLOCK(*held) : nullptr; }

private:
    std::unique_ptr<BLOCK> held;
};

#endif // KIT_HELDDATABLOCK_H
