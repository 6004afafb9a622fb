unit Example;

interface

uses SysUtils,Classes;

type
  TShape=class(TObject)
  private
    FName : string;
  public
    CONSTRUCTOR Create(const AName:string);
    function Area:Double;virtual;abstract;
    property Name:string read FName;
  end;

function Describe(Shape:TShape):string;

implementation

constructor TShape.Create(const AName:string);
begin
inherited Create;
FName:=AName;
end;

function Describe(Shape:TShape):string;
var i:integer;s:string;
begin
  s:='';
  for i:=1 to 3 do
      if i>1 then s:=s+', ' else s:=s+Shape.Name;
  Case Length(s) Of
    0: Result:='empty';
  Else
    Result:=s+' ('+FloatToStr(Shape.Area)+')';
  End;
end;

end.
