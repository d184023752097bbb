; SPDX-License-Identifier: GPL-3.0-or-later
; Demo cartridge: an MMC1 board (32 KiB PRG, 8 KiB CHR ROM, 8 KiB battery
; RAM) that shows a title screen and counts its boots in the save RAM.

.include "font.inc"

PPUCTRL   = $2000
PPUMASK   = $2001
PPUSTATUS = $2002
PPUSCROLL = $2005
PPUADDR   = $2006
PPUDATA   = $2007
DMC_FREQ  = $4010
APU_FRAME = $4017

MMC1_CONTROL = $8000
MMC1_CHR0    = $A000
MMC1_PRG     = $E000
MMC1_RESET   = $80
MMC1_MODE    = $0E          ; last bank fixed at $C000, 8 KiB CHR, vertical mirroring

SHOW_BG      = $0A          ; background on, also in the leftmost 8 pixels
TEXT_END     = $FF

NAMETABLE    = $2000
TITLE_AT     = NAMETABLE + 10 * 32 + 5
BOOTS_AT     = NAMETABLE + 14 * 32 + 10
PALETTE      = $3F00

; Tile numbers of the font, so strings can be written as text.
.charmap ' ', 0
.repeat 10, i
    .charmap '0' + i, FONT_DIGIT0 + i
.endrepeat
.charmap 'A', 11
.charmap 'B', 12
.charmap 'C', 13
.charmap 'D', 14
.charmap 'E', 15
.charmap 'G', 16
.charmap 'I', 17
.charmap 'M', 18
.charmap 'O', 19
.charmap 'R', 20
.charmap 'S', 21
.charmap 'T', 22
.charmap 'U', 23
.charmap 'V', 24
.charmap 'Z', 25

.segment "HEADER"
    .byte $4E, $45, $53, $1A  ; "NES" and MS-DOS end of file, outside the charmap
    .byte 2                 ; PRG ROM in 16 KiB units
    .byte 1                 ; CHR ROM in 8 KiB units
    .byte $13               ; mapper 1, battery, vertical mirroring
    .byte $00
    .res 8, 0

.segment "ZEROPAGE"
text:    .res 2
value:   .res 2
scratch: .res 1
digits:  .res 5

.segment "SAVE"
signature: .res 4
boots:     .res 2

; MMC1 registers take five writes of one bit each, lowest first.
.macro mmc1_store reg
    .repeat 5
        sta reg
        lsr a
    .endrepeat
.endmacro

; The MMC1 may power on with either 16 KiB bank at $C000, so both banks end
; in the same stub: it resets the mapper, which fixes the last bank there.
.macro reset_stub
    sei
    ldx #$FF
    txs
    stx MMC1_CONTROL        ; bit 7 set: reset, last bank fixed at $C000
    jmp reset
.endmacro

.segment "STUB0"
stub0:
    reset_stub
.segment "VECTORS0"
    ; This bank runs at $C000-$FFFF when it is the one mapped there.
    .word stub0 + $4000, stub0 + $4000, stub0 + $4000

.segment "STUB1"
stub1:
    reset_stub
.segment "VECTORS"
    .word nmi, stub1, irq

.segment "CODE"

reset:
    cld
    ldx #0
    stx PPUCTRL
    stx PPUMASK
    stx DMC_FREQ
    lda #$40
    sta APU_FRAME           ; no frame IRQ
    bit PPUSTATUS
:   bit PPUSTATUS           ; the PPU needs two frames after power-on
    bpl :-

    lda #MMC1_RESET
    sta MMC1_CONTROL
    lda #MMC1_MODE
    mmc1_store MMC1_CONTROL
    lda #0
    mmc1_store MMC1_CHR0
    lda #0                  ; PRG bank 0, bit 4 clear: save RAM enabled
    mmc1_store MMC1_PRG

:   bit PPUSTATUS
    bpl :-

    jsr count_boot
    jsr draw_screen

:   bit PPUSTATUS
    bpl :-
    lda #0
    sta PPUSCROLL
    sta PPUSCROLL
    sta PPUCTRL
    lda #SHOW_BG
    sta PPUMASK
forever:
    jmp forever

nmi:
irq:
    rti

; A save RAM without our signature is new (or its battery died): start at 0.
count_boot:
    ldx #3
:   lda signature,x
    cmp save_signature,x
    bne @fresh
    dex
    bpl :-
    jmp @count
@fresh:
    ldx #3
:   lda save_signature,x
    sta signature,x
    dex
    bpl :-
    lda #0
    sta boots
    sta boots+1
@count:
    inc boots
    bne :+
    inc boots+1
:   rts

draw_screen:
    lda #>PALETTE
    sta PPUADDR
    lda #<PALETTE
    sta PPUADDR
    ldx #0
:   lda palette,x
    sta PPUDATA
    inx
    cpx #4
    bne :-

    lda #>NAMETABLE         ; 960 tiles and 64 attribute bytes
    sta PPUADDR
    lda #<NAMETABLE
    sta PPUADDR
    lda #0
    ldy #4
    ldx #0
:   sta PPUDATA
    inx
    bne :-
    dey
    bne :-

    lda #>TITLE_AT
    ldx #<TITLE_AT
    ldy #0
    jsr print
    lda #>BOOTS_AT
    ldx #<BOOTS_AT
    ldy #2
    jsr print

    lda boots
    sta value
    lda boots+1
    sta value+1
    jsr to_decimal
    lda #' '
    sta PPUDATA
    ldx #0
:   lda digits,x
    sta PPUDATA
    inx
    cpx #5
    bne :-
    rts

; Writes string number Y (index into strings) at PPU address A:X.
print:
    sta PPUADDR
    stx PPUADDR
    lda strings,y
    sta text
    lda strings+1,y
    sta text+1
    ldy #0
:   lda (text),y
    cmp #TEXT_END
    beq :+
    sta PPUDATA
    iny
    bne :-
:   rts

; value (16 bits) into five digit tiles, by repeated subtraction.
to_decimal:
    ldx #0
@place:
    ldy #0
@subtract:
    lda value
    sec
    sbc powers_lo,x
    sta scratch
    lda value+1
    sbc powers_hi,x
    bcc @done
    sta value+1
    lda scratch
    sta value
    iny
    bne @subtract
@done:
    tya
    clc
    adc #FONT_DIGIT0
    sta digits,x
    inx
    cpx #5
    bne @place
    rts

.segment "RODATA"
save_signature: .byte "ZUVU"
palette:        .byte $0F, $30, $10, $00     ; black, white, greys
powers_lo:      .byte <10000, <1000, <100, <10, <1
powers_hi:      .byte >10000, >1000, >100, >10, >1
strings:        .word title, boots_label
title:          .byte "ZUVUZU DEMO CARTRIDGE", TEXT_END
boots_label:    .byte "BOOTS", TEXT_END
